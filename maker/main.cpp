/*
 * Passes every argument, this program's own file and the standard streams to runMaker, and returns
 * its exit code.
 */
#include "Files.h"
#include "MakerRun.h"
#include "OwnProgram.h"

#include <iostream>

int main(int argc, char** argv)
{
    return zeltir::maker::runMaker({argv, argv + argc}, zeltir::ownProgramFile(), std::cout,
                                   std::cerr);
}
