#pragma once

#include "Engine/Interface/Image.h"
#include "Framework/PopupManager/PopupBaseWindow.h"

namespace Kvo {

/// The one shade that modal popups share. It keeps the pointer from the interface and the world below it,
/// from the end of its opening to the end of its closing, or until it is destroyed on the way: a level left
/// while a popup is open takes its shade along.
class UI_Blocker : public PopupBaseWindow {
public:
    static void Describe(Schema<UI_Blocker>& schema);

    using PopupBaseWindow::Open;
    void Open() override;
    void SetColor(Color color);

private:
    void OnOpened() override;
    void OnClosed() override;
    void OnDestroy() override;

    Ref<Image> backgroundImage;
    bool blocking = false;
};

}  // namespace Kvo
