#pragma once
// What the owner of a CheckBoxStaticCtrl is told: the check box was released under the left
// button and has toggled; the owner reads the new state and answers it.

class ICheckBoxStaticEventsHandler
{
public:
    virtual ~ICheckBoxStaticEventsHandler() = default;
    virtual bool OnCheckChanged() = 0;
};
