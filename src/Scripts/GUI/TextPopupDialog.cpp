/*
 * Registers the dialog with the engine; its behaviour comes from BasePopupDialog.
 */
#include "Scripts/GUI/TextPopupDialog.h"

ENGINE_REGISTER(TextPopupDialog);
