/*
 * Answers a lone --help or -h with the usage text and passes any other command line to one
 * RenderTool run, whose result becomes the exit code and whose error goes to stderr.
 */
#include "tools/render/RenderCommandLine.h"
#include "tools/render/RenderTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 1 && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::cout << TarnTest::RenderCommandLine::usage();
        return 0;
    }
    std::string error;
    const int result = TarnTest::RenderTool().run(arguments, std::cout, error);
    if (result != 0)
        std::cerr << "oskel-render: " << error << '\n';
    return result;
}
