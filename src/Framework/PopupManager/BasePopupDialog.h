#pragma once

#include <string>
#include <vector>

#include "Framework/Localization/TextKey.h"
#include "Framework/PopupManager/PopupBaseWindow.h"

namespace Kvo {

/// A popup with a title, a message and a button for each choice, all given as localization keys. A choice
/// does not close it: that is up to the caller. Each Init adds buttons, so make none reusable.
class BasePopupDialog : public PopupBaseWindow {
public:
    /// Takes the index of the choice, or `closeButtonChoice`.
    using OnChoice = std::function<void(int)>;
    static constexpr int closeButtonChoice = -1;

    static void Describe(Schema<BasePopupDialog>& schema);

    /// Pops the standard dialog with only its OK button. The action runs once that has closed.
    static void ShowInfo(const std::string& titleKey, const std::string& messageKey,
                         const Callback& onCloseAction = {});

    using PopupBaseWindow::Close;
    void Close() override;

    virtual void Init(const OnChoice& onClick, const std::string& titleKey, const std::string& messageKey,
                      const std::vector<std::string>& choices);

    /// Into the first label on or below the object.
    virtual void SetText(GameObject& object, const std::string& key);

    void SetButtonsInteractable(bool interactable, const std::vector<int>& indices);

    Ref<GameObject> title;
    Ref<GameObject> message;  // optional
    TextKey no = "No";
    TextKey yes = "Yes";
    TextKey ok = "Ok";
    TextKey cancel = "Cancel";
    std::vector<Ref<Button>> buttons;  // by choice

protected:
    void OnClosing() override;

private:
    Ref<Transform> buttonsParent;  // its first button is the pattern for all
    Callback onDismissed;          // so that whoever waits for an information also hears of the back key
};

}  // namespace Kvo
