#include "hub/Order.h"
namespace vantor {
Order::Order(Context& context) : context_(context) {}
void Order::show() {
    form_ = new FormWindow(QStringLiteral("KARV-02BC โปรแกรมนับจำนวน-วัสดุอุปกรณ์ ( PART 2 OF 3 )"), 9480, 6795);
    form_->show();
}
}
