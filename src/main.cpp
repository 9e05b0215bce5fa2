#include "app/form1.h"
#include "platform/appearance.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Appearance::apply(app);
    Appearance::followDesktop(app);
    Form1 form;
    if (!form.Form_Load())
        return 0;
    return app.exec();
}
