// A window on the game's join code and its models, for developers and their scripts. See `Usage`.

#include <iostream>
#include <string>
#include <string_view>

#include "game/block/Join.h"
#include "models/ModelTable.h"
#include "platform/Failure.h"
#include "tests/support/Solutions.h"
#include "tools/probe/BlockText.h"

namespace blockwright {
namespace {

constexpr int LostAnswersStatus = 1;
constexpr int BadInputStatus = 2;

constexpr std::string_view Usage = R"(Usage: probe COMMAND

These commands read one case a line from standard input, and answer one line each:
  join    BLOCKS           ->  ok SOLID, or refused
  same    BLOCKS | BLOCKS  ->  same, different, or refused

This one reads nothing, and prints a line for each model of the table:
  models  GROUP:NUMBER SOLID | BLOCKS, where the blocks are a way to build it

A block is 24 whole numbers: x y z of its corners 0 to 7. Blocks are joined in order.
A solid is its number of faces, then for each face its number of triangles and 9 numbers a triangle.
)";

// A Failure on the way is not caught here: AnswerEachLine turns it into the answer "refused".
std::string AnswerJoin(std::string_view line) {
    return "ok " + SolidAsText(*JoinBlocks(ReadBlocks(line)));
}

std::string AnswerSame(std::string_view line) {
    // The line is split at its first bar. A second bar would stay in the latter half, where
    // ReadBlocks rejects it as no whole number.
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) throw MalformedLine("expected BLOCKS | BLOCKS");
    const std::vector<BlockCorners> first = ReadBlocks(line.substr(0, bar));
    const std::vector<BlockCorners> second = ReadBlocks(line.substr(bar + 1));
    return Obj3dMiscFunctions::O3dO3dIsSame(*JoinBlocks(first), *JoinBlocks(second)) ? "same" : "different";
}

/// The exit status, once all has been printed.
int FinishOutput() {
    // A stream that has failed stays failed, so this one check also catches a write that went
    // wrong earlier.
    if (std::cout.flush()) return 0;
    std::cerr << "probe: the answers could not be written\n";
    return LostAnswersStatus;
}

// A Failure costs only its own line, and the loop goes on. A MalformedLine, which a blank line
// also causes, ends the run at once; the answers before it have already gone out.
int AnswerEachLine(std::string (*answer)(std::string_view)) {
    std::string line;
    for (std::int64_t lineNo = 1; std::getline(std::cin, line); ++lineNo) {
        try {
            // The answer is complete before any of it is printed, so a throw leaves no half line
            // behind. The flush lets a script wait for each answer before it sends the next case.
            std::cout << answer(line) << std::endl;
        } catch (const Failure&) {
            std::cout << "refused" << std::endl;
        } catch (const MalformedLine& problem) {
            std::cerr << "probe: line " << lineNo << ": " << problem.what() << '\n';
            return BadInputStatus;
        }
    }
    return FinishOutput();
}

int PrintModels() {
    for (const ModelId id : ModelIds()) {
        std::cout << ToString(id) << ' ' << SolidAsText(*BuildModel(id)) << " | "
                  << BlocksAsText(BlocksOf(SolutionOf(id))) << '\n';
    }
    return FinishOutput();
}

int Run(std::string_view command) {
    if (command == "join") return AnswerEachLine(AnswerJoin);
    if (command == "same") return AnswerEachLine(AnswerSame);
    if (command == "models") return PrintModels();
    // An unknown command ends here, with the usage on standard error so that standard output holds
    // answers alone.
    std::cerr << Usage;
    return BadInputStatus;
}

}  // namespace
}  // namespace blockwright

int main(int argc, char* argv[]) {
    return blockwright::Run(argc == 2 ? argv[1] : "");
}
