/*
 * Runs the standings command line on standard output and error.
 */
#include "CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    return zeltir::standings::runStandings(argc, argv, std::cout, std::cerr);
}
