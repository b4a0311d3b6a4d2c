#pragma once

#include "ui/CCLayerDialog.h"

namespace tollvane::slots {

/// Explains the lamp collection. A touch anywhere removes it.
class AladdinCollectionIntroDlg : public CCLayerDialog {
public:
    static AladdinCollectionIntroDlg* create() { return engine::make<AladdinCollectionIntroDlg>(); }
    bool init() override;

private:
    void onBackgroundClick() { dismissAndRemove(); }
};

} // namespace tollvane::slots
