#include "charts/gui/ChartMessages.h"

#include "app/AppContext.h"

bool Require_Internet_Connection(AppContext& app) {
    if (app.platform.connection->isConnected()) return true;
    app.msg.Show(app.texts.Msg_Internet_Not_Available_Header, app.texts.Msg_Internet_Not_Available_Text,
                 platform::MsgStyleInformation);
    return false;
}

void Show_No_Stock_Chosen(AppContext& app) {
    app.msg.Show(app.texts.Msg_No_Stock_Chosen_Header,
                 app.texts.Msg_No_Stock_Chosen_Text_01 + QStringLiteral("\r\n") +
                     app.texts.Msg_Please_Verify_Selection_Text_01,
                 platform::MsgStyleInformation);
}
