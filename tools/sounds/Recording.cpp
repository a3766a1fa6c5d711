/*
 * Mixes single tones into a stereo sound and writes it as a WAV file. Mix lets both channels grow
 * together, Normalise sets the level of the finished mix, and Save interleaves the channels into
 * 16-bit samples. Save takes its length from the left channel, so the two must stay equally long.
 */
#include "tools/sounds/Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace blockwright {
namespace {

constexpr int NoOfChannels = 2;
constexpr int BytesPerSample = 2;

// A negative sample wraps round on its way to uint64_t, and its low bytes are then the two's
// complement that WAV expects.
std::string LittleEndian(std::uint64_t number, int noOfBytes) {
    std::string bytes;
    for (int byte = 0; byte < noOfBytes; ++byte) bytes += static_cast<char>(number >> (8 * byte));
    return bytes;
}

std::string Chunk(const std::string& name, const std::string& contents) {
    return name + LittleEndian(contents.size(), 4) + contents;
}

std::string FormatDescription() {
    constexpr int Uncompressed = 1;
    constexpr int BytesPerFrame = NoOfChannels * BytesPerSample;
    return LittleEndian(Uncompressed, 2) + LittleEndian(NoOfChannels, 2) + LittleEndian(SampleRate, 4) +
           LittleEndian(SampleRate * BytesPerFrame, 4) + LittleEndian(BytesPerFrame, 2) +
           LittleEndian(8 * BytesPerSample, 2);
}

}  // namespace

void Recording::Mix(const Samples& sound, double startSeconds, double pan) {
    const std::size_t start = SamplesIn(startSeconds);
    // The squares of the two gains add up to 1, so a sound keeps its power wherever it is placed:
    // pan 0 gives about 0.71 on each side, pan -1 gives 1 and 0.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const std::array gains{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    for (int side = 0; side < NoOfChannels; ++side) {
        Samples& channel = Channels[side];
        channel.resize(std::max(channel.size(), start + sound.size()));
        for (std::size_t index = 0; index < sound.size(); ++index)
            channel[start + index] += gains[side] * sound[index];
    }
}

void Recording::Normalise(float peak) {
    // One peak is taken over both channels, so that scaling keeps the balance between left and
    // right.
    float loudest = 0;
    for (const Samples& channel : Channels) {
        for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
    }
    for (Samples& channel : Channels) {
        for (float& sample : channel) sample *= peak / loudest;
    }
}

void Recording::Save(const std::filesystem::path& path) const {
    std::string data;
    for (std::size_t index = 0; index < Channels[0].size(); ++index) {
        for (const Samples& channel : Channels)
            data += LittleEndian(std::lround(channel[index] * INT16_MAX), BytesPerSample);
    }
    // A bare file name has no parent folder in its path, so the path is made absolute first.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", FormatDescription()) + Chunk("data", data));
    if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

}  // namespace blockwright
