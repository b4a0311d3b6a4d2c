/*
 * Plays emojis from numbered picture files, with the frame counts in kFaces. An unknown id counts
 * as zero frames, which gives play no pictures and so no sprite. durationOf has to match the
 * sequence in play: if one changes, so must the other.
 */
#include "rooms/Emoji.h"

#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace engine;

namespace emoji {
namespace {

struct Face {
    int frameCount;
    int preview;
};
constexpr Face kFaces[kCount] = {{10, 0}, {8, 4}, {10, 5}, {16, 3}, {15, 11}, {8, 6}, {19, 14}, {12, 6}};

constexpr float kFrameTime = 0.1f;
constexpr int kRepeats = 2;

int frameCountOf(int id)
{
    return id >= 0 && id < kCount ? kFaces[id].frameCount : 0;
}

std::string frameFile(int id, int frame)
{
    return format("ui/images/emoji/%d/emoji%d_%d@2x.png", id, id, frame);
}

float fadeTimeOf(int id)
{
    return static_cast<float>(frameCountOf(id) + 1) * kFrameTime;
}

} // namespace

std::string previewOf(int id)
{
    // Indexes the table directly, so id must be from 0 to kCount - 1.
    return frameFile(id, kFaces[id].preview);
}

Sprite* play(int id)
{
    std::vector<std::string> files;
    for (int frame = 0; frame < frameCountOf(id); ++frame)
        files.push_back(frameFile(id, frame));
    const Frames pictures = frames(files);
    if (pictures.empty())
        return nullptr;
    auto* face = Sprite::create(pictures.front().get());
    face->run(sequence(repeat(animate(pictures, kFrameTime), kRepeats), fadeOut(fadeTimeOf(id)), removeSelf()));
    return face;
}

float durationOf(int id)
{
    // For id 0, with 10 frames, 2 s of playing and 1.1 s of fading give 3.1 s.
    return static_cast<float>(kRepeats * frameCountOf(id)) * kFrameTime + fadeTimeOf(id);
}

} // namespace emoji
