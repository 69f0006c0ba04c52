#include "Unit2/Form2.h"
#include "UnitForm1/Form1.h"
#include "common/application.h"

int main(int argc, char** argv)
{
    zodra::Application application(argc, argv);
    zodra::Form1 form1;
    zodra::Form2 form2(&form1);
    form1.setResultsWindow(&form2);
    QObject::connect(&form1, &zodra::Form1::closed, &application, &QApplication::quit);
    form1.show();
    return application.exec();
}
