#pragma once

// Everything of the UI layer in one include.
#include "engine/ui/line_renderer.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_back_action.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_hint.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_role_mark.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_trigger_2d.h"
