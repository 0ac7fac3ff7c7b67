// kav-content <stories folder> <catalogue.json> <out folder>: builds the chapter archives and covers that the
// stand-in backend serves.
#include <cstdio>

#include "content/tool/ContentBuild.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kav-content <stories folder> <catalogue.json> <out folder>\n");
        return 2;
    }
    const auto built = kav::buildContent(argv[1], argv[2], argv[3]);
    if (!built) {
        std::fprintf(stderr, "kav-content: %s\n", built.error().c_str());
        return 1;
    }
    return 0;
}
