// Writes the fixture contest folder for the tests that run the built maker.
// Usage: write_fixture_folder FOLDER
#include "ContestFolder.h"
#include "Files.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_fixture_folder FOLDER\n");
        return 2;
    }
    zeltir::testing::writeFixtureFolder(zeltir::maker::pathOf(argv[1]));
    return 0;
}
