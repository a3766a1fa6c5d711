/*
 * Offers developer aids that show a tube, write out or replace the main solid, skip a level, and
 * format a number digit by digit.
 */
#include <cmath>

#include "game/world/GameWorld.h"
#include "solids/Obj3dCreationCls.h"
#include "solids/aids/NoteWriter.h"

namespace blockwright {
namespace {

constexpr float TubeRadius = 1;
constexpr float TubeHeight = 2;
constexpr float TubeSideWidth = 0.05f;
constexpr float TubeTolerance = 0.0001f;

/// Takes the whole multiples of `unit` out of `rest` and returns how many there were.
std::string TakeDigit(float& rest, float unit) {
    const float digit = std::trunc(rest / unit);
    rest -= digit * unit;
    return std::to_string(std::lround(digit));
}

}  // namespace

void GameWorld::InstantiateCylinder() {
    Obj3dCreationCls::CylinderO3d(TubeRadius, TubeHeight, TubeSideWidth, {}, {}, TubeTolerance)
        ->CombMeshCrGo();
}

void GameWorld::WriteMainO3dPropertiesInConsole() {
    if (MainO3d) NoteWriter::Main(*MainO3d);
}

void GameWorld::LoadO3dFromFile() {
    MainO3d = PMO3d.GetAnO3d(1);
}

void GameWorld::InreaseLevel() {
    ++GameLevel;
    // The model is chosen for the current GameLevel, so the level must rise first.
    GetNewModelO3d();
    ++LevelIncrements;
}

std::string GameWorld::FormatToFixedNoFormat(float Number) {
    // Drops whole thousands, so 1012.5 leaves 12.5 and the first of the four digits is 0.
    float rest = Number - std::trunc(Number / 1000) * 1000;
    std::string text;
    for (const float unit : {1000.0f, 100.0f, 10.0f, 1.0f}) text += TakeDigit(rest, unit);
    text += '.';
    for (int decimal = 0; decimal < 2; ++decimal) {
        // Brings the next decimal before the point: 0.5 gives 5, then 0. What remains is cut, not
        // rounded.
        rest *= 10;
        text += TakeDigit(rest, 1);
    }
    return text;
}

}  // namespace blockwright
