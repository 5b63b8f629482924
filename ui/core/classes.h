// SPDX-FileCopyrightText: the lesson suite's authors
//
// SPDX-License-Identifier: MIT

#pragma once
// The root of every window, control and component: a name and an owner that frees what it owns.
#include <vector>

#include "runtime/types.h"

class TObject {
  public:
    virtual ~TObject() = default;
};

class TComponent : public TObject {
  public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const Text& Name() const { return name_; }
    virtual void SetName(const Text& name) { name_ = name; }
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }
    Integer ComponentCount() const { return static_cast<Integer>(components_.size()); }

  protected:
    // Frees the owned components, last created first. Safe to call twice.
    void DestroyComponents();

  private:
    void Remove(TComponent* child);

    Text name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
};
