#include "engine/ui/ui_panel.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace eng {

void UiPanel::onAttach() { engine().ui().panels_.push_back(this); }
void UiPanel::onDetach() { UiSystem::unregister(engine().ui().panels_, this); }

}  // namespace eng
