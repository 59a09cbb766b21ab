/*
 * Replaces each backslash with a slash and changes nothing else.
 */
#include "platform/Paths.h"

std::string Paths::local(std::string_view windowsPath) {
    std::string path(windowsPath);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}
