/*
 * Ties an animator to the AnimationSystem, binds it to a controller and gives access to parameters
 * and states by name. Calls that change something resolve controllerName first, which may swap the
 * controller and reset values and state; the const queries use peek() and change nothing. values_
 * runs parallel to the controller's parameters, so an index is good only for the controller it was
 * found in. entries_ and valuesVersion_ tell cached results that they are out of date.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"

namespace eng {

void Animator::onAttach() { engine().animation().add(*this); }
void Animator::onDetach() { engine().animation().remove(*this); }
void Animator::onEnable() { engine().animation().enabled(*this); }

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_ == nullptr) {
        controllerName.clear();
        resolvedName_.clear();
        state_ = -1;
        ++entries_;  // a step whose event handler did this stops at once
        return;
    }
    controllerName = controller_->name;
    // Equal names make resolved() true, so a controller set directly is used without a library
    // lookup until controllerName is changed.
    resolvedName_ = controllerName;
    values_.clear();
    for (const AnimatorParameter& p : controller_->parameters) {
        // One slot per parameter, in the same order. Triggers start unset whatever their
        // defaultValue holds.
        values_.push_back(p.type == AnimatorParameterType::Bool && p.defaultValue ? 1 : 0);
    }
    // The values were replaced without setValue, so the version is raised here to keep an earlier
    // quiet check from matching.
    ++valuesVersion_;
    nameHints_.fill(-1);
    enterState(controller_->defaultState);
}

const AnimatorController* Animator::controller() { return resolve() ? controller_.get() : nullptr; }

bool Animator::resolveByName() {
    auto found = engine().animation().library().get(controllerName);
    if (found == nullptr) {
        // Without a controller resolved() stays false, so later calls look the name up again and
        // find a controller registered in the meantime. The error line still appears once per
        // name.
        controller_.reset();
        state_ = -1;
        ++entries_;  // as in setController
        engine().animation().errorOnce(
            "controller:" + controllerName,
            "animation: unknown animator controller '" + controllerName + "' on '" + object().name() + "'");
        return false;
    }
    setController(std::move(found));
    return true;
}

const AnimatorController* Animator::peek() const {
    if (resolved()) return controller_.get();
    return engine().animation().library().get(controllerName).get();
}

int Animator::parameter(std::string_view name, AnimatorParameterType type) {
    if (!resolve()) return -1;
    const std::vector<AnimatorParameter>& params = controller_->parameters;
    // A remembered index was the first match for its parameter's name, so a name
    // equal to that one has the same first match.
    const int hint = nameHints_[hintSlot(name)];
    // Eight slots serve all names, so two names can share one, and an address can later hold other
    // text. Comparing the text decides whether the hint applies.
    const bool hit =
        hint >= 0 && static_cast<size_t>(hint) < params.size() && sameText(params[static_cast<size_t>(hint)].name, name);
    const int index = hit ? hint : findParameter(name);
    // The type is checked after the name, so a bool call on a trigger is reported and gives -1,
    // like an unknown name.
    if (index >= 0 && params[static_cast<size_t>(index)].type == type) return index;
    reportBadParameter(name, type);
    return -1;
}

void Animator::reportBadParameter(std::string_view name, AnimatorParameterType type) {
    const char* kind = type == AnimatorParameterType::Bool ? "bool" : "trigger";
    engine().animation().errorOnce(
        "param:" + controllerName + "/" + std::string(name),
        "animation: controller '" + controllerName + "' has no " + kind + " parameter '" + std::string(name) + "'");
}

int Animator::findParameter(std::string_view name) {
    const int index = controller_->parameterIndex(name);
    // Failed lookups are not remembered; an unknown name is searched for again on each call.
    if (index >= 0) nameHints_[hintSlot(name)] = index;
    return index;
}

void Animator::setTrigger(std::string_view name) { setByName(name, AnimatorParameterType::Trigger, true); }

void Animator::resetTrigger(std::string_view name) {
    const int i = parameter(name, AnimatorParameterType::Trigger);
    if (i >= 0) setValue(i, false);
}

bool Animator::getBool(std::string_view name) const {
    const AnimatorController* c = peek();
    if (c == nullptr) return false;
    const int i = c->parameterIndex(name);
    if (i < 0 || c->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Bool) return false;
    // While unresolved, values_ may belong to a previous controller, so the default of the one
    // that would be picked is returned.
    return resolved() ? values_[static_cast<size_t>(i)] != 0 : c->parameters[static_cast<size_t>(i)].defaultValue;
}

bool Animator::isTriggerSet(std::string_view name) const {
    // Setting a trigger resolves first, so an unresolved animator has none set for the named
    // controller.
    if (!resolved()) return false;
    const int i = controller_->parameterIndex(name);
    if (i < 0 || controller_->parameters[static_cast<size_t>(i)].type != AnimatorParameterType::Trigger) return false;
    return values_[static_cast<size_t>(i)] != 0;
}

bool Animator::play(std::string_view stateName) {
    if (!resolve()) return false;
    const int state = controller_->stateIndex(stateName);
    if (state < 0) {
        engine().animation().errorOnce(
            "state:" + controllerName + "/" + std::string(stateName),
            "animation: controller '" + controllerName + "' has no state '" + std::string(stateName) + "'");
        return false;
    }
    // Restarts the clip even when this state is already the current one.
    enterState(state);
    return true;
}

const std::string& Animator::currentState() const {
    // Gives the returned reference something that outlives the call when there is no state to
    // name.
    static const std::string none;
    if (resolved()) return state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : none;
    const AnimatorController* c = peek();
    return c != nullptr ? c->states[static_cast<size_t>(c->defaultState)].name : none;
}

double Animator::normalizedTime() const {
    if (!resolved() || state_ < 0) return 0.0;
    // With two passes done and 0.2 s into a 0.8 s clip this gives 2 + 0.25 = 2.25.
    return static_cast<double>(passIndex_) + passTime_ / controller_->clipOf(state_).length;
}

void Animator::enterState(int state) {
    state_ = state;
    passIndex_ = 0;
    passTime_ = 0.0;
    // Gives events at time 0 their chance again in the new pass.
    passStarted_ = false;
    // Raised even on re-entering the same state, so a running step can tell that a handler moved
    // the animator.
    ++entries_;
}

}  // namespace eng
