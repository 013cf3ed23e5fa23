#ifndef STREAM_CAPTURE_H
#define STREAM_CAPTURE_H

#include <ostream>
#include <sstream>
#include <string>

// Collects what goes to a standard stream (std::cout, std::cerr) while it lives.
class StreamCapture
{
public:
    explicit StreamCapture(std::ostream& captured)
        : stream(captured), old(captured.rdbuf(out.rdbuf()))
    {
    }
    ~StreamCapture() { stream.rdbuf(old); }
    StreamCapture(const StreamCapture&) = delete;
    StreamCapture& operator=(const StreamCapture&) = delete;

    std::string text() const { return out.str(); }

private:
    std::ostringstream out;
    std::ostream& stream;
    std::streambuf* old;
};

#endif
