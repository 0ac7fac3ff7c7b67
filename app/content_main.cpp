// kav-content <stories folder> <catalogue.json> <out folder> [<built-in story document>]: builds the chapter
// archives and covers that the stand-in backend serves, and the folder of the story built into the game
// (<out folder>/builtin).
#include <cstdio>

#include "content/tool/BuiltInStoryFiles.h"
#include "content/tool/ContentBuild.h"

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: kav-content <stories folder> <catalogue.json> <out folder> [<built-in story document>]\n");
        return 2;
    }
    auto built = kav::buildContent(argv[1], argv[2], argv[3]);
    if (built && argc == 5) built = kav::buildBuiltInStoryFiles(argv[4], std::filesystem::path(argv[3]) / "builtin");
    if (!built) {
        std::fprintf(stderr, "kav-content: %s\n", built.error().c_str());
        return 1;
    }
    return 0;
}
