/*
 * Lists the action with UiSystem while attached, which is where UiSystem::back looks for it.
 */
#include "engine/ui/ui_back_action.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace eng {

void UiBackAction::onAttach() { engine().ui().backActions_.push_back(this); }
void UiBackAction::onDetach() { UiSystem::unregister(engine().ui().backActions_, this); }

}  // namespace eng
