// Writes the bundled example well. Usage: telvan_genwell [output.las]
#include "WellGenerator.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const std::string path = argc > 1 ? argv[1] : kKestrel1FileName;
    const std::string text = GenerateKestrel1Las();
    // Binary mode writes line ends as they are; text mode on some platforms would turn LF into
    // CRLF and change the bytes.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "%s: cannot write: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Saved before fclose, which may overwrite errno. Buffered bytes may reach the disk only at
    // fclose, so its result counts too.
    const int err = errno;
    if (std::fclose(f) != 0 || !ok) {
        std::fprintf(stderr, "%s: cannot write: %s\n", path.c_str(), std::strerror(ok ? errno : err));
        return 1;
    }
    std::printf("%s: %zu bytes\n", path.c_str(), text.size());
    return 0;
}
