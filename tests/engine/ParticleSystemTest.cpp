/*
 * Checks particle effects by their count, their place on the stage and the colours they leave on
 * the screen. The fixture writes a small picture and a property list, then creates the effect from
 * them at (200, 200). The tests let time pass and compare with counts and positions worked out
 * from rate, speed and gravity.
 */
#include "EngineTest.h"

#include "engine/Log.h"
#include "engine/ParticleSystem.h"

#include <map>

namespace engine {
namespace {

using namespace std::string_literals;

class ParticleSystemTest : public RenderingTest {
protected:
    /// By default 20 opaque white squares a second, which rest where they are born and live for a second.
    ParticleSystem* addEffect(std::map<std::string, double> values = {})
    {
        // Insert skips keys already there, so the caller's values win over these defaults.
        values.insert({{"maxParticles", 20}, {"duration", -1}, {"life", 1}, {"startSize", 40}, {"endSize", 40}});
        for (const char* channel : {"Red", "Green", "Blue", "Alpha"})
            values.insert({{"start"s + channel, 1}, {"end"s + channel, 1}});

        std::string entries;
        for (const auto& [key, value] : values)
            entries += format("<key>%s</key><real>%g</real>", key.c_str(), value);
        writePicture("effects/dot.png", plainImage(4, 4, colors::kWhite));
        writeFile("effects/test.plist",
                  "<plist><dict><key>texture</key><string>dot.png</string>" + entries + "</dict></plist>");
        return scene->addAt(ParticleSystem::create("effects/test.plist"), {200, 200});
    }
};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndLeavesWithItsLastParticle)
{
    const Ref<ParticleSystem> effect = addEffect();
    effect->setDuration(0.5f);
    effect->removeWhenFinished();

    runFor(0.9f);
    // Half a second at 20 a second gives 10, and none has outlived its one second yet.
    EXPECT_NEAR(effect->particleCount(), 10, 1);
    EXPECT_FALSE(effect->isEmitting());
    EXPECT_TRUE(effect->isOnStage());
    runFor(0.7f);
    // The last particle is born at about 0.5 seconds and dies at about 1.5, before the 1.6 reached
    // here.
    EXPECT_FALSE(effect->isOnStage());

    scene->add(effect)->restart();
    runFor(0.25f);
    EXPECT_NEAR(effect->particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, ParticlesFlyAndFallInTheColorGiven)
{
    addEffect({{"angle", 90}, {"speed", 200}, {"gravityX", 400}})->setColors({0, 1, 0, 1});
    runFor(2);
    render();

    // After t seconds a particle is at x = 200 + 200 * t * t and y = 200 + 200 * t, so 0.5 seconds
    // gives (250, 300) and 0.9 gives (362, 380).
    EXPECT_THAT(colorAt({250, 300}), IsNearColor(colors::kGreen));
    EXPECT_THAT(colorAt({362, 380}), IsNearColor(colors::kGreen));
    EXPECT_THAT(colorAt({200, 380}), IsNearColor(colors::kBlack));
}

TEST_F(ParticleSystemTest, AddingParticlesStayBehindTheirEmitterAndFade)
{
    scene->add(ColorLayer::create(colors::kBlue));
    ParticleSystem* effect = addEffect({{"maxParticles", 1}, {"additive", 1}});
    effect->setStartColor(colors::kRed);
    effect->setEndColor({1, 0, 0, 0});
    runFor(1.5f);
    effect->setPosition(600, 400);
    render();

    // Halfway through its life the particle's alpha is about a half, so red is near 128, while
    // adding leaves the blue behind it at 255.
    EXPECT_NEAR(colorAt({200, 200}).r, 128, 12);
    EXPECT_EQ(colorAt({200, 200}).b, 255);
    EXPECT_THAT(colorAt({600, 400}), IsNearColor(colors::kBlue));
}

TEST_F(ParticleSystemTest, SnowFallsIntoTheWindowWithoutAnyFile)
{
    scene->add(ParticleSystem::createSnow())->setSpeed(200);
    runFor(3);
    render();

    EXPECT_GT(std::ranges::count_if(screen.pixels, [](Color pixel) { return pixel.r > 128; }), 100);
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(ParticleSystemTest, AMissingEffectIsReportedAndStillFinishes)
{
    scene->add(ParticleSystem::create("absent.plist"))->removeWhenFinished();
    runFrames(3);

    EXPECT_EQ(scene->childCount(), 0);
    EXPECT_THAT(missing, testing::ElementsAre(R"(missing particles "absent.plist")"));
}

} // namespace
} // namespace engine
