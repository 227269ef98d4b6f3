#pragma once

#include "Engine/Interface/Image.h"
#include "Framework/PopupManager/PopupBaseWindow.h"

namespace Kvo {

/// The one shade that modal popups share. It keeps the pointer from the interface and the world below it.
class UI_Blocker : public PopupBaseWindow {
public:
    static void Describe(Schema<UI_Blocker>& schema);

    using PopupBaseWindow::Open;
    void Open() override;
    void SetColor(Color color);

private:
    void OnOpened() override;
    void OnClosed() override;

    Ref<Image> backgroundImage;
};

}  // namespace Kvo
