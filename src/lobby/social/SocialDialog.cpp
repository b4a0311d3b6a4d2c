#include "lobby/social/SocialDialog.h"

#include "engine/Menu.h"
#include "ui/MessageDialogs.h"

using namespace engine;

bool SocialDialog::initWithTitle(const std::string& titlePicture)
{
    if (!CCLayerDialog::init())
        return false;
    background = PopupPanel::addTo(this);
    Sprite* plate = background->addTitlePlate();
    plate->setZOrder(1); // the lists reach up to its lower edge
    ui::addPicture(plate, titlePicture, {plate->width() / 2, plate->height() * 0.56f});
    background->addCloseButton({this, &SocialDialog::dismissAndRemove});
    return true;
}

Menu* SocialDialog::addOwnMenu(Node* parent)
{
    Menu* ownMenu = ui::addMenu(parent);
    enableTouch(ownMenu);
    return ownMenu;
}

void SocialDialog::confirm(const std::string& title, const std::string& question, std::function<void()> onOk)
{
    auto* box = ZLConfirmDlg::create();
    box->setOkString("OK");
    box->setCancelString("CANCEL");
    box->setTitle(title);
    box->setContent(question);
    box->setOkFunc(guarded(this, std::move(onOk)));
    openOnTop(box);
}

ZLAlertDlg* SocialDialog::alert(const std::string& text)
{
    auto* box = ZLAlertDlg::create();
    box->setContent(text);
    return openOnTop(box);
}

const char* rowPicture(int row)
{
    return row % 2 == 0 ? "ui/images/popup/cell_bg2.png" : "ui/images/popup/cell_bg1.png";
}
