/*
 * Turns the command line into options, plays the game with them and reports the outcome as an exit
 * status.
 */
#include <cstdlib>
#include <exception>
#include <iostream>
#include <random>

#include "app/GameScene.h"
#include "app/Options.h"
#include "app/ads/LocalAdvertising.h"
#include "platform/desktop/Desktop.h"

namespace blockwright {
namespace {

constexpr int BadOptionStatus = 2;

void Play(const Options& options) {
    Desktop desktop("Blockwright", options.Window);
    // The argument of value_or is evaluated even when a fixed seed is given, so the random device
    // is read either way.
    SeededRandom random(options.FixedSeed.value_or(Seed{std::random_device{}()}));
    LocalAdvertising ads;

    // Declared last and so destroyed first, while the desktop, random source and advertising it
    // was given still exist.
    Engine engine(desktop.ServicesWith(random, ads));
    engine.Screen = desktop.Screen();
    AssembleScene(engine);
    desktop.Run(engine);
}

}  // namespace
}  // namespace blockwright

int main(int argc, char** argv) {
    using namespace blockwright;

    const std::optional<Options> options = ParseOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << Options::Usage;
        return BadOptionStatus;
    }
    if (options->WantsHelp) {
        std::cout << Options::Usage;
        return EXIT_SUCCESS;
    }
    try {
        Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "blockwright: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
