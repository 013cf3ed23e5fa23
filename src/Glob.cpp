/*
 * Sets up the global context and checks paths before data files are read.
 */
#include "Glob.h"

#include <filesystem>
#include <system_error>

#include "Eventfulness.h"
#include "World.h"

Glob* glob = nullptr;

Glob::Glob()
{
    screenWidth = 0;
    screenHeight = 0;
    events = new Eventfulness();
    world = new World();
}

bool Glob::isRegularFile(const std::string& path)
{
    std::error_code error;
    // The error_code overload reports a failure as false instead of throwing.
    return std::filesystem::is_regular_file(std::filesystem::status(path, error));
}
