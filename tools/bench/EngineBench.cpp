// What a frame costs the processor. Nothing is rasterised here: the figures cover updating, the draw pass and filling
// the vertex buffer.

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Lifetime.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

Scene* openScene()
{
    Director::get().setDesignSize({1136, 640});
    Scene* scene = Scene::create();
    Director::get().replaceScene(scene);
    Director::get().runFrame();
    return scene;
}

void movingSprites(benchmark::State& state)
{
    Scene* scene = openScene();
    SpriteFrame* picture = SpriteFrame::create(Texture::create(Image{32, 32, std::vector<Color>(32 * 32)}));
    for (int i = 0; i < state.range(); ++i) {
        Sprite* sprite = scene->addAt(Sprite::create(picture), {i * 37 % 1136, i * 53 % 640});
        const float seconds = 1 + i % 10 * 0.1f;
        sprite->run(forever(sequence(moveBy(seconds, {40, 20}), moveBy(seconds, {-40, -20}))));
        sprite->run(forever(rotateBy(seconds, 360)));
    }
    for (auto _ : state)
        Director::get().runFrame();
    state.counters["draw_calls"] = Renderer::get().statistics().drawCalls;
    shutdown();
}
BENCHMARK(movingSprites)->Arg(5000)->Unit(benchmark::kMillisecond);

/// A counter whose text is set every frame, to a new number or to the one it shows.
void labelSetEveryFrame(benchmark::State& state, int step)
{
    Label* label = openScene()->add(Label::create("0", "Arial", 24));
    int number = 0;
    for (auto _ : state) {
        label->setText(std::to_string(number += step));
        Director::get().runFrame();
    }
    shutdown();
}
BENCHMARK_CAPTURE(labelSetEveryFrame, sameText, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(labelSetEveryFrame, newText, 1)->Unit(benchmark::kMicrosecond);

} // namespace
