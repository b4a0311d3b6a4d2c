#pragma once

#include "net/ZLHTTPRequest.h"
#include "ui/CCLayerDialog.h"

/// The popup of a big event. Showing it downloads its picture, and a tap on that follows a link: to a web page
/// ("http://..."), a machine ("slots://classic/3") or the coin shop ("payment:"). Without a picture it closes itself.
class BigEventDlg : public CCLayerDialog, public ZLHTTPRequestDelegate {
public:
    static BigEventDlg* create(const std::string& type, const std::string& imageUrl);

    ~BigEventDlg() override;

    using CCLayerDialog::init;
    virtual bool init(const std::string& type, const std::string& url);

    void setUrl(const std::string& url) { link = url; }
    void show() override;
    void onExit() override;

    void requestFinished(ZLHTTPRequest* request) override;
    void requestFailed(ZLHTTPRequest* request) override;

private:
    void cancelDownload();
    void eventClick();

    std::string link;
    std::string imageUrl;
    engine::Ref<ZLHTTPRequest> imageRequest;
};
