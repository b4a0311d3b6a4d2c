#include "engine/Actions.h"

#include <limits>

namespace engine {
namespace {

constexpr int kEndless = -1;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

std::vector<Ref<Action>> withoutNulls(const ActionList& parts)
{
    std::vector<Ref<Action>> kept;
    std::ranges::copy_if(parts, std::back_inserter(kept), [](Action* part) { return part != nullptr; });
    return kept;
}

/// Plays its parts one after another, for a number of laps. A part starts only when its turn comes.
class Sequence final : public Action {
public:
    Sequence(const ActionList& parts, int laps) : parts_(withoutNulls(parts)), laps_(laps)
    {
        for (const Action* part : parts_)
            lapSeconds_ += part->duration();
        if (laps != 0)
            setDuration(laps == kEndless ? kInfinity : static_cast<float>(lapSeconds_ * laps));
    }

    void seek(double seconds) override
    {
        while (lap_ != laps_ && !parts_.empty() && playPart(seconds)) {
            if (++index_ < parts_.size())
                continue;
            index_ = 0;
            ++lap_;
            if (laps_ == kEndless && lapSeconds_ < kTimeTolerance)
                return; // endless laps of no length: one a frame
        }
    }

    void finish() override { seek(kInfinity); }

private:
    void start() override
    {
        lap_ = 0;
        index_ = 0;
        partStart_ = 0;
        partHasBegun_ = false;
    }

    /// True when the current part is over and the next may follow.
    bool playPart(double seconds)
    {
        Action& part = *parts_[index_];
        if (!std::exchange(partHasBegun_, true))
            beginPart(part);
        if (isStopped())
            return false;
        const double intoPart = partStart_ > 0 ? std::max(seconds - partStart_, 0.0) : seconds;
        if (intoPart + kTimeTolerance < part.duration()) {
            part.seek(intoPart);
            return false;
        }
        part.finish();
        partStart_ += part.duration();
        partHasBegun_ = false;
        return !isStopped();
    }

    std::vector<Ref<Action>> parts_;
    int laps_;
    double lapSeconds_ = 0;
    int lap_ = 0;
    std::size_t index_ = 0;
    double partStart_ = 0;
    bool partHasBegun_ = false;
};

/// Plays its parts side by side.
class Spawn final : public Action {
public:
    explicit Spawn(const ActionList& parts) : parts_(withoutNulls(parts))
    {
        for (const Action* part : parts_)
            setDuration(std::max(duration(), part->duration()));
    }

    /// The longest parts end only with the whole, so that an easing may swing past their end and back.
    void seek(double seconds) override
    {
        play(seconds,
             [&](float partSeconds) { return partSeconds < duration() && seconds + kTimeTolerance >= partSeconds; });
    }

    void finish() override
    {
        play(duration(), [](float) { return true; });
    }

private:
    void start() override
    {
        playing_.assign(parts_.begin(), parts_.end());
        for (Action* part : parts_)
            beginPart(*part);
    }

    template <class IsOver>
    void play(double seconds, IsOver isOver)
    {
        for (Action*& part : playing_) {
            if (!part || isStopped())
                continue;
            if (isOver(part->duration()))
                std::exchange(part, nullptr)->finish();
            else
                part->seek(seconds);
        }
    }

    std::vector<Ref<Action>> parts_;
    ActionList playing_; // null where one is over
};

} // namespace

Action* sequence(const ActionList& parts)
{
    return make<Sequence>(parts, 1);
}

Action* spawn(const ActionList& parts)
{
    return make<Spawn>(parts);
}

Action* repeat(Action* action, int times)
{
    return make<Sequence>(ActionList{action}, std::max(times, 0));
}

Action* forever(Action* action)
{
    return make<Sequence>(ActionList{action}, kEndless);
}

} // namespace engine
