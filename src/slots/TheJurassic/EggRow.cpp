#include "slots/TheJurassic/EggRow.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "ui/Layout.h"

namespace tollvane::slots::TheJurassic {

using namespace engine;
using enum JurassicEgg;

namespace {

constexpr Vec2 kGears[] = {{10, 546}, {770, 546}};
constexpr Vec2 kHand{930, 436};
constexpr Vec2 kOffTheBelt{-34, 596};
constexpr float kMoveTime = 1;

Vec2 placeOf(int slot)
{
    return {92 + 150 * slot, 596};
}

std::string labelOf(JurassicEgg kind)
{
    if (const int prize = kindOf(kind).freeSpins + kindOf(kind).lineBets)
        return std::to_string(prize);
    return kind == EGG_W ? "W" : "";
}

} // namespace

std::string shellOf(JurassicEgg kind)
{
    if (kindOf(kind).freeSpins > 0)
        return "free";
    if (kindOf(kind).lineBets > 0)
        return "coin";
    return kind == EGG_W ? "w" : "random";
}

bool Egg::init(JurassicEgg kind)
{
    label_ = ui::addCaption(this, "", {24});
    setType(kind);
    return true;
}

void Egg::setType(JurassicEgg kind)
{
    if (kind == EGG_NONE)
        setFrame(nullptr);
    else
        setPicture("jurassic_egg_" + shellOf(kind) + ".png");
    label_->setText(labelOf(kind));
    label_->setPosition(middle());
}

bool EggRow::init()
{
    setSize(kDesignSize);
    setPosition(windowCenter() - middle());

    for (const Vec2 place : kGears)
        gears_.push_back(ui::addPicture(this, "jurassic_gear.png", place));
    for (int slot = 0; slot < kReelCount; ++slot) {
        backEggs_[slot] = addAt(Egg::create(EGG_NONE), placeOf(slot));
        backEggs_[slot]->setVisible(false);
        frontEggs_[slot] = addAt(Egg::create(EGG_NONE), placeOf(slot));
    }
    machineHand_ = ui::addPicture(this, "machine_hand_egg_free_0.png", kHand);
    return true;
}

void EggRow::moveEggs()
{
    for (int slot = 0; slot < kReelCount; ++slot) {
        moveEgg(slot, eggKinds_[slot]);
        eggKinds_[slot] = slot + 1 < kReelCount ? eggKinds_[slot + 1] : EGG_NONE;
        frontEggs_[slot]->setType(eggKinds_[slot]);
    }
    for (Node* gear : gears_)
        gear->run(rotateBy(kMoveTime, -360));
}

void EggRow::moveEgg(int slot, JurassicEgg kind)
{
    Egg* resting = frontEggs_[slot];
    Egg* moving = backEggs_[slot];
    resting->setVisible(false);
    moving->setType(kind);
    moving->setPosition(placeOf(slot));
    moving->setRotation(0);
    moving->setVisible(true);

    Action* way = slot == 0 ? spawn(moveTo(kMoveTime, kOffTheBelt), rotateTo(kMoveTime, -90))
                            : spawn(moveTo(kMoveTime, placeOf(slot - 1)),
                                    sequence(rotateTo(0.3f, 5), rotateTo(0.3f, -5), rotateTo(0.3f, 0)));
    moving->run(sequence(way, hideSelf(), call(resting, &Egg::setVisible, true)));
}

void EggRow::putEgg(JurassicEgg kind)
{
    eggKinds_.back() = kind;
    const Frames reach = frames("machine_hand_egg_" + shellOf(kind) + "_%d.png", 0, 14);
    machineHand_->setPicture("machine_hand_egg_" + shellOf(kind) + "_0.png");
    machineHand_->run(
        sequence(animate(reach, 0.1f, AfterAnimation::RestoreFrame), call(frontEggs_.back(), &Egg::setType, kind)));
    playSound("jurassic/sound/machine_hand");
}

void EggRow::removeEgg(int slot)
{
    eggKinds_[slot] = EGG_NONE;
    frontEggs_[slot]->setType(EGG_NONE);
}

} // namespace tollvane::slots::TheJurassic
