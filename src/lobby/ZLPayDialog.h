#pragma once

#include "core/PlayerRecords.h"
#include "engine/Notifications.h"
#include "engine/TableView.h"
#include "ui/CCLayerDialog.h"

class PopupPanel;

namespace engine {
struct HttpResponse;
}

/// The coin shop: the server's packs as the rows of a table, with the first-purchase offer laid over one of them. It
/// only starts purchases; their results arrive as "PAYMENT". Show it with `animShow`, or its table is never built.
class ZLPayDialog : public CCLayerDialog, public engine::TableSource {
public:
    static ZLPayDialog* create() { return engine::make<ZLPayDialog>(); }
    /// Shows a new shop over `parent`, which goes for good when it is closed.
    static ZLPayDialog* openOn(engine::Node* parent, int z = 0) { return openOnce(parent, create(), z); }

    bool init() override;
    void animShow() override;
    void onExit() override;

    /// Whether the close button removes the shop. At first it only hides it, for an owner who shows it again.
    void setCloseToRemove(bool remove) { removesOnClose_ = remove; }
    /// Nothing waits for a purchase, so there is nothing to close.
    void closeWaiting() {}

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, int index) override;

protected:
    /// What sets the two shops apart.
    struct Goods {
        bool isGems;
        const char* background;
        const char* icon;
        std::string (*amountFormatter)(std::int64_t);
    };

    static ZLPayDialog* openOnce(engine::Node* parent, ZLPayDialog* shop, int z);

    virtual Goods goods() const;
    /// Fills `rows` from the list's text.
    virtual void onUpdatePaylist(const std::string& body);

    std::vector<PayInfo> rows;

private:
    static constexpr int kNoRow = -1;

    void getPaylist();
    void onGooglePaylist(const engine::HttpResponse& response);
    void payShow();
    void addFirstPaymentStrip(int step);
    void onBuyGoogleItem(engine::MenuItem* button);
    void onBuyFirstPayment();
    void onPayment(engine::Object* gains);
    void onClose();

    PopupPanel* background = nullptr;
    engine::TableView* table = nullptr;
    engine::Node* firstPaymentStrip = nullptr;
    engine::Menu* firstPaymentMenu = nullptr;
    int coveredRow_ = kNoRow; ///< the row under the strip
    bool shownDone = false;
    bool removesOnClose_ = false;
    engine::NotificationObserver observer_;
};

/// The gem shop: the same table of other packs, and never an offer.
class ZLPayGemsDialog : public ZLPayDialog {
public:
    static ZLPayGemsDialog* create() { return engine::make<ZLPayGemsDialog>(); }
    static ZLPayDialog* openOn(engine::Node* parent, int z = 0) { return openOnce(parent, create(), z); }

protected:
    Goods goods() const override;
    void onUpdatePaylist(const std::string& body) override;
};
