<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FigureBrowser</name>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Not solved</source>
        <translation>Não resolvidas</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Resolvidas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All series</source>
        <translation>Todas as séries</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Search names and numbers</source>
        <translation>Buscar nomes e números</translation>
    </message>
    <message>
        <source>Search numbers</source>
        <translation>Buscar números</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Back to figure %1, where you left this puzzle</source>
        <translation>Voltar à figura %1, onde você deixou este quebra-cabeça</translation>
    </message>
    <message>
        <source>%1 of %2 solved</source>
        <translation>%1 de %2 resolvidas</translation>
    </message>
</context>
<context>
    <name>FigureCellDelegate</name>
    <message>
        <source>%1 (hints)</source>
        <translation>%1 (dicas)</translation>
    </message>
</context>
<context>
    <name>FigureListModel</name>
    <message>
        <source>%1, solved in %2</source>
        <translation>%1, resolvida em %2</translation>
    </message>
    <message>
        <source>%1, not solved</source>
        <translation>%1, não resolvida</translation>
    </message>
    <message>
        <source>ways found: %1 of %2</source>
        <translation>formas encontradas: %1 de %2</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>%1
Path not found.
Please verify the correct path was given.</source>
        <translation>%1
Caminho não encontrado.
Verifique se o caminho informado está correto.</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Jogos</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Não é possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Cannot create file %1.</source>
        <translation>Não é possível criar o arquivo %1.</translation>
    </message>
    <message>
        <source>%1 is not a puzzle file.</source>
        <translation>%1 não é um arquivo de quebra-cabeça.</translation>
    </message>
</context>
<context>
    <name>GameApplication</name>
    <message>
        <source>There is not enough memory to finish this command.</source>
        <translation>Não há memória suficiente para concluir este comando.</translation>
    </message>
    <message>
        <source>An unexpected error ended this command.</source>
        <translation>Um erro inesperado interrompeu este comando.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>Ajuda do %1</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>PraiseBox</name>
    <message>
        <source>Time: %1</source>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>New best time!</source>
        <translation>Novo melhor tempo!</translation>
    </message>
    <message>
        <source>Best: %1</source>
        <translation>Melhor: %1</translation>
    </message>
    <message>
        <source>A new way!</source>
        <translation>Uma nova forma!</translation>
    </message>
</context>
<context>
    <name>StatusBarPanels</name>
    <message>
        <source>Current Figure: %1</source>
        <translation>Figura atual: %1</translation>
    </message>
    <message>
        <source>Figures: %1</source>
        <translation>Figuras: %1</translation>
    </message>
    <message>
        <source>Puzzle: %1</source>
        <translation>Quebra-cabeça: %1</translation>
    </message>
    <message>
        <source>Game: %1</source>
        <translation>Jogo: %1</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Version 1.7</source>
        <translation>Versão 1.7</translation>
    </message>
    <message>
        <source>January 07, 2003</source>
        <translation>7 de janeiro de 2003</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Author :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Home :</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>EMail :</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Browse Figures</source>
        <translation>Navegar pelas figuras</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>J&amp;ogar</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carregar jogo</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Salvar jogo</translation>
    </message>
    <message>
        <source>Previous Figure</source>
        <translation>Figura anterior</translation>
    </message>
    <message>
        <source>Next Figure</source>
        <translation>Próxima figura</translation>
    </message>
    <message>
        <source>Default Puzzle</source>
        <translation>Quebra-cabeça padrão</translation>
    </message>
    <message>
        <source>Load Puzzle</source>
        <translation>Carregar quebra-cabeça</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Novo quebra-cabeça</translation>
    </message>
    <message>
        <source>Save Puzzle</source>
        <translation>Salvar quebra-cabeça</translation>
    </message>
    <message>
        <source>Add Figure</source>
        <translation>Adicionar figura</translation>
    </message>
    <message>
        <source>Update Figure</source>
        <translation>Atualizar figura</translation>
    </message>
    <message>
        <source>Delete Figure</source>
        <translation>Excluir figura</translation>
    </message>
    <message>
        <source>Enable Music</source>
        <translation>Ativar música</translation>
    </message>
    <message>
        <source>Enable Sound</source>
        <translation>Ativar sons</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Selecionar visual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>Other Products</source>
        <translation>Outros produtos</translation>
    </message>
    <message>
        <source>EMail to Author</source>
        <translation>E-mail para o autor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>Select Puzzle</source>
        <translation>Selecionar quebra-cabeça</translation>
    </message>
    <message>
        <source>Puzzle Wizard</source>
        <translation>Assistente de quebra-cabeça</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&amp;Web</source>
        <translation>&amp;Web</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Exit %1?</source>
        <translation>Sair do %1?</translation>
    </message>
    <message>
        <source>Figure does not exist!
Use Puzzle Wizard to edit puzzle.</source>
        <translation>A figura não existe!
Use o assistente de quebra-cabeça para editar o quebra-cabeça.</translation>
    </message>
    <message>
        <source>%1?</source>
        <translation>%1?</translation>
    </message>
    <message>
        <source>You must Save Puzzle before!</source>
        <translation>Você precisa salvar o quebra-cabeça antes!</translation>
    </message>
    <message>
        <source>Excellent job!</source>
        <translation>Excelente trabalho!</translation>
    </message>
    <message>
        <source>Nice result!</source>
        <translation>Belo resultado!</translation>
    </message>
    <message>
        <source>Clever idea!</source>
        <translation>Ideia inteligente!</translation>
    </message>
    <message>
        <source>Puzzle %1 does not exist!</source>
        <translation>O quebra-cabeça %1 não existe!</translation>
    </message>
    <message>
        <source>The puzzle that comes with the game was not found at %1.</source>
        <translation>O quebra-cabeça que acompanha o jogo não foi encontrado em %1.</translation>
    </message>
    <message>
        <source>A new puzzle has been started instead: make figures of your own with the Puzzle Wizard.</source>
        <translation>Em vez disso, um novo quebra-cabeça foi iniciado: crie suas próprias figuras com o Assistente de quebra-cabeça.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation>Refazer jogada</translation>
    </message>
    <message>
        <source>Reset Tiles</source>
        <translation>Reiniciar peças</translation>
    </message>
</context>
<context>
    <name>UnsavedChangesBox</name>
    <message>
        <source>Do you want to save the changes to the puzzle %1?</source>
        <translation>Deseja salvar as alterações no quebra-cabeça %1?</translation>
    </message>
    <message>
        <source>The figures you added, updated or deleted are lost if you do not save them.</source>
        <translation>As figuras que você adicionou, atualizou ou excluiu serão perdidas se você não salvá-las.</translation>
    </message>
    <message>
        <source>The game last ended with changes to the puzzle %1 that were not saved.</source>
        <translation>Na última vez, o jogo terminou com alterações não salvas no quebra-cabeça %1.</translation>
    </message>
    <message>
        <source>Do you want to restore them? If you discard them, they are gone for good; if you cancel, you are asked again at the next start.</source>
        <translation>Deseja restaurá-las? Se você descartá-las, serão perdidas para sempre; se cancelar, a pergunta será feita novamente na próxima inicialização.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No web browser could be started. The address is:
%1</source>
        <translation>Nenhum navegador pôde ser iniciado. O endereço é:
%1</translation>
    </message>
    <message>
        <source>No mail program could be started. Please write to:
%1
Subject: %2</source>
        <translation>Nenhum programa de e-mail pôde ser iniciado. Escreva para:
%1
Assunto: %2</translation>
    </message>
</context>
</TS>
