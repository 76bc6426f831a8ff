/*
 * Records a printout as a list of page operations in the order of the calls. The constructor opens
 * the document, and each drawing call appends one text, rule or font operation. End appends the
 * end mark and moves the whole list out.
 */
#include "common/PrintedPage.h"

namespace vantor {

QString ProjectLabel(PrintLanguage language) {
    return language == PrintLanguage::Thai ? QStringLiteral("โครงการ: ") : QStringLiteral("PROJECT: ");
}

QString EstimatorLabel(PrintLanguage language) {
    return language == PrintLanguage::Thai ? QStringLiteral("ผู้ประมาณราคา: ")
                                           : QStringLiteral("Estimator: ");
}

PrintedPage::PrintedPage() {
    PageOp orientation;
    orientation.kind = PageOp::Kind::Orientation;
    orientation.value = PageOp::kPortrait;
    page_.ops.push_back(orientation);

    PageOp paper;
    paper.kind = PageOp::Kind::PaperSize;
    paper.value = PageOp::kPaperA4;
    page_.ops.push_back(paper);

    // The font operation follows orientation and paper, so text printed before any SetPrintFont
    // call already has a known font.
    SetPrintFont(14);
}

void PrintedPage::SetPrintFont(int points) {
    PageOp font;
    font.kind = PageOp::Kind::Font;
    font.fontName = kPrintFontName;
    // A later SetPrintFont call adds another font operation rather than replacing this one, so the
    // order of the list decides which size applies to each text.
    font.fontSize = points;
    page_.ops.push_back(font);
}

void PrintedPage::PrintAt(int x, int y, std::initializer_list<PrintItem> items) {
    PrintAt(PrintLine{x, y, std::vector<PrintItem>(items)});
}

void PrintedPage::PrintAt(const PrintLine& line) {
    PageOp text;
    text.kind = PageOp::Kind::Text;
    text.x = line.x;
    text.y = line.y;
    // Each item keeps its own string, already in print form. No separator is added between items.
    for (const PrintItem& item : line.items) text.items.push_back(item.text());
    page_.ops.push_back(text);
}

void PrintedPage::DrawRule(int x1, int y1, int x2, int y2) {
    PageOp rule;
    rule.kind = PageOp::Kind::Rule;
    rule.x = x1;
    rule.y = y1;
    rule.x2 = x2;
    rule.y2 = y2;
    page_.ops.push_back(rule);
}

Page PrintedPage::End() {
    PageOp end;
    end.kind = PageOp::Kind::EndDoc;
    page_.ops.push_back(end);
    // After the move, page_ is in a moved-from state, so any call made after End would append to
    // that state.
    return std::move(page_);
}

} // namespace vantor
