#include "model/OrvoBoleto.h"
#include "model/OrvoBoletoFCClass.h"
#include "platform/files/Files.h"
#include "support/Support.h"

namespace pelmo {
namespace {

class IniForm : public ::testing::Test {
protected:
    TOrvoTitulo& ReadTitle(TextView keys) {
        boleto.LerArqIni(u"[Banco]\nNumero=237\n[Titulo1]\nNumeroDocumento=1\n" + keys);
        return boleto.ListadeBoletos[boleto.ListadeBoletos.Count() - 1];
    }

    /// The file's lines, joined by "|".
    Text Saved(TextView name) const { return ReplaceAll(FromAnsi(ReadAllBytes(directory / name)), kLineBreak, u"|"); }

    StoppedClock clock;
    TempDirectory directory;
    TOrvoBoleto boleto;
};

TEST_F(IniForm, ReadsTheBankBeforeTheAccountAndLeavesMissingKeysAlone) {
    TOrvoBoletoFCClass printer;
    boleto.SetOrvoBoletoFC(&printer);
    boleto.Cedente.Cidade = u"Campinas";
    EXPECT_TRUE(
        boleto.LerArqIni(u"[conta]\nConta=123\nAgencia=12\nDigitoConta=P\n"
                         u"[banco]\nNumero=341\nTipoCobranca=6\nIndiceOrvo=5\nCNAB=0\nVersaoLote=45\n"
                         u"[cedente]\nCNPJCPF=52998224725\nTipoPessoa=0\nNumero=7\nLayoutBol=1\nRespEmis=4"));

    const TOrvoCedente& cedente = boleto.Cedente;
    EXPECT_EQ((Lines{cedente.CNPJCPF(), cedente.NumeroRes, cedente.Cidade, cedente.Agencia(), cedente.Conta(),
                     cedente.ContaDigito}),
              (Lines{u"529.982.247-25", u"7", u"Campinas", u"0012", u"0000123", u"P"}));
    EXPECT_EQ(cedente.ResponEmissao, tbBancoPreEmite);
    EXPECT_EQ(printer.LayOut, lCarne);
    EXPECT_EQ(boleto.Banco.TipoCobranca(), cobBradesco);
    EXPECT_EQ(boleto.Banco.LayoutVersaoArquivo(), 84);
    EXPECT_EQ(boleto.Banco.LayoutVersaoLote(), 45);

    boleto.LerArqIni(u"[Banco]\nNumero=237");
    EXPECT_EQ(boleto.LayoutRemessa, c240);
    boleto.LerArqIni(u"[Banco]\nCNAB=400");
    EXPECT_EQ(boleto.LayoutRemessa, c400);
    EXPECT_FALSE(boleto.LerArqIni(u"[Outra]\nNome=x"));
}

TEST_F(IniForm, NormalisesATitleAsItsSettersDo) {
    const TOrvoTitulo& titulo = ReadTitle(
        u"NossoNumero=12.345-6\nCarteira=9\nValorDocumento=10,125\nPercentualMulta=2,12345\nMultaValorFixo=-1\n"
        u"Mensagem=a||c\nInstrucao1=6\nInstrucao2=123\nSacado.CNPJCPF=529.982.247-25\nSacado.CEP=01310-100\n"
        u"Sacado.SacadoAvalista.CEP=01310-100\nOcorrenciaOriginal.TipoOcorrencia=308\nLocalPagamento=Na loja\n"
        u"DiasDeProtesto=5\nDataProtesto=01/06/2020\nTipoDiasProtesto=1\nDataNegativacao=30/01/2020\nVencimento=10/01/2020");

    EXPECT_EQ(
        (Lines{titulo.NossoNumero(), titulo.Carteira(), titulo.Instrucao1, titulo.Instrucao2, titulo.LocalPagamento}),
        (Lines{u"00000123456", u"09", u" 6", u"12", u"Na loja"}));
    EXPECT_EQ((Lines{titulo.Sacado.CNPJCPF, titulo.Sacado.CEP, titulo.Sacado.SacadoAvalista.CEP}),
              (Lines{u"52998224725", u"01310100", u"01310-100"}));
    EXPECT_EQ(titulo.Mensagem, (Lines{u"a", u"", u"c"}));
    EXPECT_EQ(titulo.ValorDocumento(), 10.12_brl);
    EXPECT_DOUBLE_EQ(titulo.PercentualMulta, 2.12345);
    EXPECT_TRUE(titulo.MultaValorFixo);
    EXPECT_EQ(titulo.OcorrenciaOriginal.Tipo, toRetornoTituloDescontavel);
    EXPECT_EQ(titulo.DataProtesto(), EncodeDate(2020, 1, 17));
    EXPECT_EQ(titulo.DiasDeNegativacao(), 20);
}

TEST_F(IniForm, AMissingOrMalformedValueGivesTheFormsOwnDefault) {
    boleto.Cedente.ResponEmissao = tbBancoEmite;
    const TOrvoTitulo& titulo = ReadTitle(u"Vencimento=2027-12-31\nAceite=sim\nLocalPagamento= ");

    EXPECT_EQ(titulo.Vencimento(), Now());
    EXPECT_FALSE(titulo.DataMulta.IsSet());
    EXPECT_EQ(titulo.Aceite, atNao);
    EXPECT_EQ(titulo.Sacado.Pessoa, pOutras);
    EXPECT_EQ(titulo.CarteiraEnvio, tceCedente);
    EXPECT_EQ(titulo.CodigoMoraJuros, cjIsento);
    EXPECT_EQ((Lines{titulo.CodigoMora(), titulo.EspecieDoc, titulo.LocalPagamento}),
              (Lines{u"1", u"DM", boleto.Banco.LocalPagamento()}));
    EXPECT_TRUE(titulo.Mensagem.empty());
}

TEST_F(IniForm, NumberedSectionsEndAtTheFirstGapAndEveryTitleGetsTheInvoices) {
    boleto.LerArqIni(
        u"[Banco]\nNumero=237\n[Titulo2]\nNumeroDocumento=B\n[Titulo]\nNumeroDocumento=A\n[Titulo4]\nNumeroDocumento=D\n"
        u"[NFe1]\nChaveNFe=k1\n[NFe2]\nChaveNFe=k2\nValorNFe=7,5\n[NFe3]\nChaveNFe=\n[NFe4]\nChaveNFe=k4");

    ASSERT_EQ(boleto.ListadeBoletos.Count(), 2);
    EXPECT_EQ(boleto.ListadeBoletos[0].NumeroDocumento, u"A");
    for (const TOrvoTitulo& titulo : boleto.ListadeBoletos) {
        ASSERT_EQ(titulo.ListaDadosNFe.Count(), 2);
        EXPECT_EQ(titulo.ListaDadosNFe[1].ValorNFe, 7.5_brl);
    }
}

TEST_F(IniForm, RefusesWhatCannotBeARunAndKeepsWhatWasRead) {
    constexpr TextView kNoBank = u"Banco não definido ou não implementado no OrvoBoleto!";
    const std::pair<TextView, TextView> cases[] = {
        {u"[Titulo1]\nNumeroDocumento=1", kNoBank},
        {u"[Banco]\nIndiceOrvo=261", kNoBank},  // Bradesco, were it cut to a byte
        {u"[Banco]\nNumero=999", u"Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: 999"},
        {u"[Cedente]\nNome=Lida\nCNPJCPF=52998224725", u"CNPJ deve ter 14 dígitos. (Apenas números)"},
        {u"[Cedente]\nRespEmis=-1", u"Valor inválido para RespEmis na seção [Cedente]: -1"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { boleto.LerArqIni(c.first); }), c.second);
    EXPECT_EQ(boleto.Cedente.Nome, u"Lida");
    // Itaú's account has five digits: the first five of seven were another account.
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.LerArqIni(u"[Banco]\nNumero=341\n[Conta]\nConta=1234567"); }),
                         u"O campo Conta (5 dígitos) não comporta o valor 1234567"));

    EXPECT_EQ(ErrorOf([&] { ReadTitle(u"Aceite=2"); }), u"Valor inválido para Aceite na seção [Titulo1]: 2");
    EXPECT_EQ(boleto.ListadeBoletos.Count(), 1);
}

TEST_F(IniForm, WritesTheRunWithWhatTheReturnBrought) {
    boleto.LerArqIni(
        u"[Cedente]\nNome=Ipê\nCNPJCPF=11222333000181\nCodigoCedente=1\nModalidade=2\nCodTransmissao=3\nConvenio=4\n"
        u"[Banco]\nNumero=237\n[Conta]\nConta=5\nDigitoConta=6\nAgencia=7\nDigitoAgencia=8");
    TOrvoTitulo& titulo = ReadTitle(
        u"Sacado.NomeSacado=João\nVencimento=01/04/2024\nCarteira=9\nNossoNumero=2\nValorDocumento=1234,50\n"
        u"ValorAbatimento=1\nValorDesconto=2\nValorMoraJuros=3\nValorIOF=4\nValorOutrasDespesas=5");
    titulo.OcorrenciaOriginal.Tipo = toRetornoLiquidado;
    titulo.DataOcorrencia = EncodeDate(2024, 4, 2);
    titulo.DataCredito = EncodeDate(2024, 4, 3);
    titulo.ValorDespesaCobranca = 0.06_brl;
    titulo.ValorOutrosCreditos = 7_brl;
    titulo.ValorRecebido = 1230.01_brl;
    titulo.SeuNumero = u"a\r\n[Titulo2]";
    titulo.AdicionarMotivo(u"00", u"Pago com dinheiro");
    boleto.GravarArqIni(directory.Path());

    EXPECT_EQ(
        Saved(u"Retorno.ini"),
        u"[CEDENTE]|Nome=Ipê|CNPJCPF=11.222.333/0001-81|CodigoCedente=1|MODALIDADE=2|CODTRANSMISSAO=3|CONVENIO=4||"
        u"[BANCO]|Numero=237|IndiceOrvo=5|NumeroCorrespondente=0|VersaoArquivo=84|VersaoLote=42||"
        u"[CONTA]|Conta=0000005|DigitoConta=6|Agencia=0007|DigitoAgencia=8|DigitoVerificadorAgenciaConta=||"
        u"[Titulo1]|Sacado.Nome=João|Sacado.CNPJCPF=|Vencimento=01/04/2024|DataDocumento=15/03/2024|"
        u"NumeroDocumento=1|DataProcessamento=15/03/2024|NossoNumero=00000000002|Carteira=09|ValorDocumento=1234,5|"
        u"DataOcorrencia=02/04/2024|DataCredito=03/04/2024|DataBaixa=30/12/1899|DataMoraJuros=30/12/1899|"
        u"ValorDespesaCobranca=0,06|ValorAbatimento=1|ValorDesconto=2|ValorMoraJuros=3|ValorIOF=4|"
        u"ValorOutrasDespesas=5|ValorOutrosCreditos=7|ValorRecebido=1230,01|SeuNumero=a [Titulo2]|"
        u"CodTipoOcorrencia=toRetornoLiquidado|DescricaoTipoOcorrencia=06-Liquidação Normal|"
        u"MotivoRejeicao1=Pago com dinheiro||");
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.GravarArqIni(directory / u"missing"); }), u"Retorno.ini"));
}

TEST_F(IniForm, DropsWhatALongerRunLeftAndKeepsTheHostsOwn) {
    WriteAllBytes(directory / u"r.ini",
                  "[TITULO1]\nMotivoRejeicao1=old\nmotivorejeicao2=old\nMotivoRejeicaoHost=mine\nValorRecebido=9\n"
                  "[titulo2]\nValorRecebido=old\n[Titulo10]\nValorRecebido=old\n[Titulos]\nk=mine\n");
    ReadTitle(u"").AdicionarMotivo(u"01", u"new");
    boleto.GravarArqIni(directory.Path(), u"r.ini");

    const Text saved = Saved(u"r.ini");
    EXPECT_TRUE(Contains(saved, u"[TITULO1]|MotivoRejeicao1=new|MotivoRejeicaoHost=mine|ValorRecebido=0|"));
    EXPECT_TRUE(Contains(saved, u"[Titulos]|k=mine|"));
    EXPECT_FALSE(Contains(saved, u"old"));
}

TEST_F(IniForm, NumbersTheRepliesOutcomesAndSharesTheirOtherSections) {
    const Text file = Text(u"novo") + os::kPathSeparator + u"Retorno_Registro.ini";
    TRetEnvio& first = boleto.CriarRetornoWebNaLista();
    first.CodRetorno = u"00";
    first.Header.Versao = u"first";
    first.DadosRet.TituloRet.NumeroDocumento = u"77";
    first.DadosRet.TituloRet.Vencimento = EncodeDate(2024, 4, 1);
    first.DadosRet.TituloRet.ValorDocumento = 10.5_brl;
    TRetEnvio& second = boleto.CriarRetornoWebNaLista();
    second.MsgRetorno = u"Recusado";
    second.OriRetorno = u"SIGCB";
    second.Header = {u"1.2", u"hash", u"svc", u"user", tpBaixa, 3, u"sys", 4, u"origin", Now(), u"proc", u"unwritten"};
    second.DadosRet = {{u"ori", u"1", u"nsu", u"msg"}, {u"102030", Now()}, u"exc", {u"bar", u"line", u"nn", u"url"}};
    boleto.GravarIniRetornoWeb(directory / u"novo");

    const Text both =
        u"[REGISTRO1]|Cod_Retorno=00|Msg_Retorno=|Ori_Retorno=||"
        u"[HEADER]|Versao=1.2|Autenticacao=hash|Usuario_Servico=svc|Usuario=user|Operacao=BAIXA_BOLETO|Indice=3|"
        u"Sistema_Origem=sys|Agencia=4|ID_Origem=origin|Data_Hora=15/03/2024 10:20:30|ID_Processo=proc||"
        u"[DADOS]|Excessao=exc||[CONTROLE_NEGOCIAL]|Origem_Retorno=ori|NSU=nsu|Cod_Retorno=1|Msg_Retorno=msg||"
        u"[COMPROVANTE]|Data=15/03/2024|Hora=102030||"
        u"[ID_BOLETO]|Codigo_Barras=bar|Linha_Digitavel=line|Nosso_Numero=nn|URL=url||"
        u"[CONSULTA_BOLETO]|Numero_Documento=77|Data_Vencimento=01/04/2024|Valor=10,5||"
        u"[REGISTRO2]|Cod_Retorno=|Msg_Retorno=Recusado|Ori_Retorno=SIGCB||";
    EXPECT_EQ(Saved(file), both);

    boleto.ListaRetornoWeb.Clear();
    boleto.GravarIniRetornoWeb(directory / u"novo");
    EXPECT_EQ(Saved(file), both);

    boleto.CriarRetornoWebNaLista();
    boleto.GravarIniRetornoWeb(directory / u"novo");
    EXPECT_FALSE(Contains(Saved(file), u"REGISTRO2"));
    EXPECT_FALSE(Contains(Saved(file), u"CONSULTA_BOLETO"));

    EXPECT_EQ(ErrorOf([&] { boleto.GravarIniRetornoWeb(directory / file); }),
              u"Diretório inválido:\r\n" + directory / file);
}

}  // namespace
}  // namespace pelmo
