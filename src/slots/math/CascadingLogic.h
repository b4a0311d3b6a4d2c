#pragma once

#include "slots/math/MachineLogic.h"

namespace tollvane::slots {

/// The logic of the machines whose winning cells vanish, so that the cells above drop down and the strip fills the
/// gaps. Their reels are also a little shy of stopping with a wild on top.
class CascadingLogic : public MachineLogic {
public:
    using MachineLogic::MachineLogic;

protected:
    SymbolReel drawReel(int reel) const override;

    /// One cascade step on the result, in place. Sets to 1 each cell of `removed` that vanished.
    void cascade(std::int64_t bet, SpinResult& result, PayLine& removed, int wildId) const;
};

} // namespace tollvane::slots
