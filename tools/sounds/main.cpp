#include <cstdlib>
#include <exception>
#include <iostream>
#include <map>
#include <string>

#include "tools/sounds/Compositions.h"

/// Synthesises one of the game's clips into a WAV file. The build runs it once for each.
int main(int argc, char** argv) {
    using namespace blockwright;

    const std::map<std::string, Recording (*)()> clips{
        {"Track1", MorningSong}, {"Track2", ClockworkWaltz}, {"Track3", SteppingStones},
        {"TickAC", Tick},        {"LevelClear", Fanfare},
    };
    if (argc != 3 || !clips.contains(argv[1])) {
        std::cerr << "Usage: synthesise_sounds CLIP FILE.wav\n";
        return EXIT_FAILURE;
    }
    try {
        clips.at(argv[1])().Save(argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
