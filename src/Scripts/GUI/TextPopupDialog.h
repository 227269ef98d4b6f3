#pragma once

#include "Framework/PopupManager/BasePopupDialog.h"

/// The game's standard dialog.
class TextPopupDialog : public Kvo::BasePopupDialog {};
