#pragma once

#include "engine/scene/Component.h"

struct UserMail;

/// Youjian: the mailbox, on the fourth tab of the social panel, and the reader of one mail: `home().mail()`. Reading a
/// mail is free; its main button claims the attachment ("领  取") or, for a mail without one, discards it ("删  除").
class MailPanel : public Component {
public:
    /// The tab's page, the template of a row, the reader, and the template of an attachment's cell.
    Ref<Object> SystemMailContent, MailPre, mailcontent, PropPre;
    /// 1 once the player has opened the mailbox in this home scene: from then on each load redraws the list.
    int showmailtype = 0;

    /// Empties the list and asks for the mailbox.
    void ShowYoujian();
    /// Draws the list from the mailbox as last loaded.
    void setmail();
    void showEmpty(bool empty);
    void OpenMailContent(const UserMail& mail, const Ref<Object>& inmail);
    void CloseMailContent();
    bool isReaderOpen() const;

    static constexpr float rowPitch = 223, entranceRowHeight = 188, rowWidth = 868, listWidth = 933;

private:
    Ref<Object> list() const;
    void fillCell(const Ref<Object>& cell, const std::string& item);
    void claim(const UserMail& mail, const Ref<Object>& row);

    /// The mail that the reader was last opened on.
    int readerMail_ = 0;
};
