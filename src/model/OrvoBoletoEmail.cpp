// Mailing slips. It has a file of its own, so that a program that never mails links neither libcurl nor OpenSSL.

#include <algorithm>

#include "model/OrvoBoleto.h"
#include "model/OrvoBoletoFCClass.h"
#include "platform/ScopedValue.h"
#include "platform/files/Files.h"
#include "platform/net/OrvoMail.h"

namespace pelmo {
namespace {

void AddNonBlank(Lines& target, TextView item) {
    if (!Trim(item).empty()) target.emplace_back(item);
}

/// Splits at ";" or, when there is none, at ",". Double quotes around a whole address are dropped; anything else, such
/// as a name before the address, stays as typed, for the refusal to show it.
Lines SplitAddresses(TextView list) {
    const char16_t separator = list.find(u';') != TextView::npos ? u';' : u',';
    Lines addresses;
    while (!list.empty()) {
        TextView item = list.substr(0, list.find(separator));
        list.remove_prefix(std::min(item.size() + 1, list.size()));
        item = Trim(item);
        if (item.size() >= 2 && item.front() == u'"' && item.find(u'"', 1) == item.size() - 1) {
            item = item.substr(1, item.size() - 2);
        }
        AddNonBlank(addresses, item);
    }
    return addresses;
}

/// A "<" that opens no tag, as in "valor < 100", is text.
Text WithoutTags(TextView html) {
    Text text;
    while (!html.empty()) {
        const char16_t next = html.size() > 1 ? html[1] : u' ';
        const bool letter = IsAlphanumeric(next) && !IsDigit(next);
        const bool opensTag = html[0] == u'<' && (letter || next == u'/' || next == u'!');
        const std::size_t end = opensTag ? html.find(u'>') : TextView::npos;
        if (end == TextView::npos) text += html[0];
        html.remove_prefix(end == TextView::npos ? 1 : end + 1);
    }
    return text;
}

/// The file that `GerarPDF` or `GerarHTML` is about to write.
Text SlipFileName(const TOrvoBoletoFCClass& printer, bool pdf) {
    if (pdf && printer.IndiceImprimirIndividual >= 0) {
        return printer.MontarNomeArquivoPDFTitulo(printer.NomeArquivo(), printer.IndiceImprimirIndividual);
    }
    return ChangeFileExt(printer.NomeArquivo(), pdf ? u".pdf" : u".html");
}

}  // namespace

void TOrvoBoleto::SetMAIL(TOrvoMail* mail) {
    fMAIL = mail != nullptr ? mail->Watch() : std::weak_ptr<TOrvoMail>();
}

void TOrvoBoleto::EnviarEmail(TextView sPara, TextView sAssunto, const Lines& sMensagem, bool EnviaPDF,
                              const Lines& sCC, const Lines& Anexos) {
    if (MAIL() == nullptr) throw Exception(u"Componente OrvoMail não associado");
    TOrvoMail& mail = *MAIL();
    mail.Clear();
    mail.To = SplitAddresses(sPara);
    mail.Subject = sAssunto;
    if (mail.IsHTML) mail.Body = sMensagem;
    mail.AltBody = SplitLines(WithoutTags(JoinLines(sMensagem)));

    // An older file of this name holds other payers' slips: a run that writes nothing must not find it.
    const Text slips = SlipFileName(ImpressoraPronta(), EnviaPDF);
    {
        const FileSetAside older(slips);
        EnviaPDF ? GerarPDF() : GerarHTML();
        mail.AddAttachment(slips);
    }

    for (const Text& address : sCC) AddNonBlank(mail.CC, address);
    for (const Text& path : Anexos) {
        if (!Trim(path).empty()) mail.AddAttachment(path);
    }
    mail.Send();
}

void TOrvoTitulo::EnviarEmail(TextView sPara, TextView sAssunto, const Lines& sMensagem, bool EnviaPDF,
                              const Lines& sCC, const Lines& Anexos) {
    TOrvoBoletoFCClass& printer = fOrvoBoleto.ImpressoraAssociada();
    const ScopedValue alone(printer.IndiceImprimirIndividual, IndiceParaImpressao(), -1);
    if (fOrvoBoleto.MAIL() == nullptr) throw Exception(u"Nenhum componente \"OrvoMail\" associado");
    fOrvoBoleto.EnviarEmail(sPara, sAssunto, sMensagem, EnviaPDF, sCC, Anexos);
}

}  // namespace pelmo
