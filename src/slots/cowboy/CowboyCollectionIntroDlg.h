#pragma once

#include "ui/CCLayerDialog.h"

namespace tollvane::slots::cowboy {

/// Tells what a stage of the emblem collection asks for or, once it is complete, what it has paid. Any tap closes it.
class CowboyCollectionIntroDlg : public CCLayerDialog, public MLayerDialogDelegate {
public:
    static CowboyCollectionIntroDlg* create(int stage, bool complete)
    {
        return engine::make<CowboyCollectionIntroDlg>(stage, complete);
    }

    using CCLayerDialog::init;
    bool init(int stage, bool complete);

    void menuTapped() override {}
    void otherTapped() override { removeFromParent(); }
};

} // namespace tollvane::slots::cowboy
