#include "Files.h"
#include "MakerRun.h"

#include <iostream>

int main(int argc, char** argv)
{
    return zeltir::maker::runMaker({argv, argv + argc}, zeltir::maker::ownExecutable(), std::cout,
                                   std::cerr);
}
