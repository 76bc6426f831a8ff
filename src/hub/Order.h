#pragma once

#include "platform/forms/FormWindow.h"

namespace vantor {
class Context;
class Order {
public:
    explicit Order(Context& context);
    void show();
private:
    Context& context_;
    FormWindow* form_ = nullptr;
};
}
