#ifndef FILE_STAND_IN_H
#define FILE_STAND_IN_H

#include <string>
#include <vector>

// The things that may stand where the game expects one of its data files. Only a regular file,
// or a link to one, is read; everything else must count as a missing file.
class FileStandIn
{
public:
    enum Kind
    {
        Regular,
        LinkToRegular,
        Missing,
        DanglingLink,
        Directory,
        Pipe,
        Socket,
        // A device; /dev/null, as one that never ends (/dev/zero) would take all memory if a
        // test read it.
        LinkToDevice
    };

    // Every kind, the two readable ones first.
    static std::vector<Kind> allKinds();
    // Every kind but the readable ones.
    static std::vector<Kind> unreadableKinds();
    static bool readable(Kind kind);
    static const char* name(Kind kind);
    // Puts a thing of the kind at path, which must not exist yet; a regular file, or the file a
    // link points to (path with ".target" appended), holds content.
    static void make(const std::string& path, Kind kind, const std::string& content = "");
};

#endif
