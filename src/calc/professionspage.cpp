#include "calc/professionspage.h"

ProfessionsPage::ProfessionsPage(QWidget *parent) : QWidget(parent) {}

void ProfessionsPage::selectFirstProfessions() {}

void ProfessionsPage::CalculatorReset() {}
