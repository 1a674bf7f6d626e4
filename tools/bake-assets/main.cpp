/*
 * Picks one of two commands from the arguments, packing assets or drawing a contact sheet, and
 * turns the outcome into an exit status: 0 for success, 1 for a fault, 2 for wrong usage.
 */
#include "ContactSheet.h"
#include "Pack.h"

#include <iostream>

namespace {

// A bake can succeed in part: the finished names go to standard output, the faults to standard
// error, and one fault is enough for status 1.
int print(const Bake::Report& report) {
    for (const std::string& name : report.baked)
        std::cout << "baked " << name << '\n';
    for (const std::string& fault : report.faults)
        std::cerr << fault << '\n';
    return report.faults.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "pack")
            return print(Bake::bakePack(args[1], args[2]));
        if (args.size() >= 3 && args[0] == "sheet") {
            Bake::writeContactSheet(args[1], {args.begin() + 2, args.end()});
            return 0;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    std::cerr << "usage: bake-assets pack SOURCES BAKED       bake what is out of date\n"
                 "       bake-assets sheet OUT.png SVG...     draw the files' sprites, labelled, on one picture\n";
    return 2;
}
