#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

class ComponentType;

/// Behaviour attached to an object. Each class is registered by a `COMPONENT` block (Fields.h) in its source file.
///
/// Constructors and destructors only initialise fields, since templates hold components too. A game component's memory
/// lasts at least until its scene is left, so a callback that cannot outlive the scene may capture `this`.
class Component : public Entity {
public:
    ~Component() override;

    /// Throws once this component is destroyed.
    Object& object() const;
    const ComponentType& type() const { return *type_; }

    /// Disabling stops only the per-frame callbacks.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the tree.
    bool running() const { return running_; }

    // Short for the same on `object()`.
    template <class T>
    Ref<T> get() const {
        return object().get<T>();
    }
    Ref<Object> find(std::string_view path) const { return object().find(path); }
    Ref<Object> at(std::string_view path) const { return object().at(path); }
    template <class T>
    Ref<T> at(std::string_view path) const {
        return object().at<T>(path);
    }

    /// Runs the routine up to its first wait. It ends with this component, or when the object is deactivated; on an
    /// inactive object it does not run at all.
    StartedRoutine start(Routine routine);
    StartedRoutine start(std::string_view name, Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void stopRoutine(std::string_view name);
    void stopAllRoutines();

    // Callbacks. Override them in the public section.

    /// Once, when the object first is active in the tree, even if this component is disabled.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before the first update.
    virtual void onStart() {}
    virtual void onFixedStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onDisable() {}
    /// Only after `onCreate` has run.
    virtual void onDestroy() {}

protected:
    Component();
    /// A component with nothing to do can skip its per-frame callbacks without counting as disabled.
    void setIdle(bool idle);

private:
    friend class Lifecycle;
    friend class Scheduler;
    friend class Cloner;

    Ref<Object> object_;
    const ComponentType* type_ = nullptr;
    unsigned long serial_ = 0;
    int routines_ = 0;
    unsigned char listedIn_ = 0;  // A bit for each per-frame list.
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool idle_ = false;
    bool dying_ = false;
};
