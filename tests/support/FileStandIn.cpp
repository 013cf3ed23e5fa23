/*
 * Makes, at a given path, one of eight kinds of filesystem entry (a regular file, a link to one,
 * nothing, a dangling link, a directory, a named pipe, a Unix socket, or a link to /dev/null), so
 * a test can put each where the program expects a file. allKinds fixes their order, which
 * unreadableKinds relies on. Failures while making an entry are reported through gtest
 * expectations, not thrown.
 */
#include "FileStandIn.h"

#include <cstring>
#include <fstream>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

std::vector<FileStandIn::Kind> FileStandIn::allKinds()
{
    return {Regular, LinkToRegular, Missing, DanglingLink, Directory, Pipe, Socket, LinkToDevice};
}

std::vector<FileStandIn::Kind> FileStandIn::unreadableKinds()
{
    std::vector<Kind> kinds = allKinds();
    // Drops Regular and LinkToRegular, exactly the two kinds readable accepts; reordering allKinds
    // would break this.
    kinds.erase(kinds.begin(), kinds.begin() + 2);
    return kinds;
}

bool FileStandIn::readable(Kind kind)
{
    return kind == Regular || kind == LinkToRegular;
}

const char* FileStandIn::name(Kind kind)
{
    static const char* const names[] = {"regular file", "link to a regular file", "missing file",
                                        "dangling link", "directory", "named pipe",
                                        "socket", "link to /dev/null"};
    return names[kind];
}

namespace
{
void writeFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path.c_str(), std::ios::binary);
    out << content;
}

void makeSocket(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL, hence strictly less; a failed ASSERT returns
    // from makeSocket only.
    ASSERT_LT(path.size(), sizeof address.sun_path) << path;
    std::strcpy(address.sun_path, path.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    // Closing the descriptor leaves the bound socket file on disk for the test.
    close(fd);
}
}

void FileStandIn::make(const std::string& path, Kind kind, const std::string& content)
{
    switch (kind)
    {
    case Regular:
        writeFile(path, content);
        break;
    case LinkToRegular:
        // The link names its target relative to its own folder.
        writeFile(path + ".target", content);
        // For "/tmp/x/worldmap.png" the link holds "worldmap.png.target", resolved beside the
        // link.
        EXPECT_EQ(symlink((path.substr(path.find_last_of('/') + 1) + ".target").c_str(), path.c_str()), 0) << path;
        break;
    case Missing:
        // Nothing is created, so the path stays absent.
        break;
    case DanglingLink:
        EXPECT_EQ(symlink((path + ".nowhere").c_str(), path.c_str()), 0) << path;
        break;
    case Directory:
        EXPECT_EQ(mkdir(path.c_str(), 0755), 0) << path;
        break;
    case Pipe:
        EXPECT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
        break;
    case Socket:
        makeSocket(path);
        break;
    case LinkToDevice:
        EXPECT_EQ(symlink("/dev/null", path.c_str()), 0) << path;
        break;
    }
}
