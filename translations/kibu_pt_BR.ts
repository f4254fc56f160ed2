<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>About</name>
    <message>
        <source>Made with care for people who sit a lot.</source>
        <translation>Feito com carinho para quem passa o dia na cadeira.</translation>
    </message>
    <message>
        <source>Kibu waving</source>
        <extracomment>read by a screen reader: the mascot, Kibu, waving</extracomment>
        <translation>Kibu acenando</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Share Kibu</source>
        <translation>Compartilhar o Kibu</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Could not open the website</source>
        <translation>Não foi possível abrir o site</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Could not copy the link</source>
        <translation>Não foi possível copiar o link</translation>
    </message>
    <message>
        <source>The toolkit of Kibu&apos;s windows, tray and files</source>
        <translation>A base das janelas, da bandeja e dos arquivos do Kibu</translation>
    </message>
    <message>
        <source>Coroutines for Qt</source>
        <translation>Corrotinas para Qt</translation>
    </message>
    <message>
        <source>JSON for Modern C++</source>
        <translation>JSON para C++ moderno</translation>
    </message>
    <message>
        <source>The checksum of the stats files</source>
        <translation>A soma de verificação dos arquivos de estatísticas</translation>
    </message>
    <message>
        <source>The typeface, under the SIL Open Font License</source>
        <translation>A fonte tipográfica, sob a SIL Open Font License</translation>
    </message>
    <message>
        <source>Kibu is built with these libraries and fonts.</source>
        <translation>O Kibu é feito com estas bibliotecas e fontes.</translation>
    </message>
    <message>
        <source>Kibu %1</source>
        <extracomment>%1 is the version text, e.g. &quot;Version 1.4.2 (17)&quot;</extracomment>
        <translation>Kibu %1</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Componentes</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Your story with Kibu starts with your first break.</source>
        <translation>Sua história com o Kibu começa na primeira pausa.</translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus, %2 of water.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;), %2 the water drunk (e.g. &quot;1.5 L&quot;). English: &quot;Together you have taken 1 break, %1 of focus, %2 of water.&quot; / &quot;... %n breaks, ...&quot;</extracomment>
        <translation>
            <numerusform>Juntos, já fizemos %n pausa, %1 de foco e %2 de água.</numerusform>
            <numerusform>Juntos, já fizemos %n pausas, %1 de foco e %2 de água.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;). English: &quot;Together you have taken 1 break, %1 of focus.&quot; / &quot;... %n breaks, %1 of focus.&quot;</extracomment>
        <translation>
            <numerusform>Juntos, já fizemos %n pausa e %1 de foco.</numerusform>
            <numerusform>Juntos, já fizemos %n pausas e %1 de foco.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kibu is a small desk companion that reminds you to stretch, rest your eyes and drink water. Everything stays on this computer: no accounts, no tracking.

Thank you for letting it look after you.</source>
        <translation>O Kibu é um pequeno companheiro de mesa que lembra você de se alongar, descansar os olhos e beber água. Tudo fica neste computador: sem contas, sem rastreamento.

Obrigado por deixar que ele cuide de você.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <extracomment>%1 names the licence(s), e.g. &quot;LGPL-3; GPL-2+&quot;</extracomment>
        <translation>Licença: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number (1.4.2)</extracomment>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <extracomment>%1 is the version number (1.4.2), %2 the build number (17)</extracomment>
        <translation>Versão %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Break</name>
    <message>
        <source>Kibu break</source>
        <extracomment>Title of the windows that cover the other screens during a break</extracomment>
        <translation>Pausa do Kibu</translation>
    </message>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <extracomment>%n is the number of exercises done, %1 the break&apos;s length as minutes:seconds (5:00). English: &quot;%n exercises · %1&quot; for every count</extracomment>
        <translation>
            <numerusform>%n exercício · %1</numerusform>
            <numerusform>%n exercícios · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row with a break taken. English: &quot;%n day streak&quot; for every count</extracomment>
        <translation>
            <numerusform>%n dia seguido</numerusform>
            <numerusform>%n dias seguidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Emergency skip used</source>
        <translation>Pulo de emergência usado</translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <extracomment>English: &quot;1 emergency skip left today&quot; / &quot;%n emergency skips left today&quot;</extracomment>
        <translation>
            <numerusform>Resta %n pulo de emergência hoje</numerusform>
            <numerusform>Restam %n pulos de emergência hoje</numerusform>
        </translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Screen reader name of the break screen</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <translation>Boa alongada!</translation>
    </message>
    <message numerus="yes">
        <source>Emergency skip (%n left)</source>
        <extracomment>English: &quot;Emergency skip (%n left)&quot; for every count</extracomment>
        <translation>
            <numerusform>Pulo de emergência (resta %n)</numerusform>
            <numerusform>Pulo de emergência (restam %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap again to use an emergency skip</source>
        <translation>Clique de novo para usar um pulo de emergência</translation>
    </message>
    <message>
        <source>Skip locked</source>
        <translation>Pulo bloqueado</translation>
    </message>
    <message>
        <source>Skip unlocks in %1</source>
        <extracomment>%1 is the time until skipping unlocks, as minutes:seconds (4:05)</extracomment>
        <translation>Dá para pular em %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the break time left, as minutes:seconds (4:05)</extracomment>
        <translation>Faltam %1</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>%1 is the name of the next exercise</extracomment>
        <translation>A seguir: %1</translation>
    </message>
    <message>
        <source>Turn time %1</source>
        <extracomment>Screen reader name of the exercise&apos;s countdown; %1 is minutes:seconds (0:30)</extracomment>
        <translation>Tempo do exercício %1</translation>
    </message>
    <message>
        <source>Break time %1 left</source>
        <extracomment>Screen reader name of the break&apos;s countdown; %1 is minutes:seconds (4:05)</extracomment>
        <translation>Faltam %1 de pausa</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Skip the rest</source>
        <extracomment>Ends the break now, leaving its remaining exercises</extracomment>
        <translation>Pular o resto</translation>
    </message>
    <message>
        <source>No emergency skips left today</source>
        <translation>Sem pulos de emergência por hoje</translation>
    </message>
</context>
<context>
    <name>CatchUp</name>
    <message>
        <source>You missed a break</source>
        <translation>Você perdeu uma pausa</translation>
    </message>
    <message>
        <source>Stretch now</source>
        <translation>Alongar agora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>We held it back while you were busy. Starting in %1.</source>
        <extracomment>&quot;It&quot; is the break held back during a call; %1 is minutes:seconds until it starts (0:30)</extracomment>
        <translation>Seguramos a pausa para não te atrapalhar. Começa em %1.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>%1m</source>
        <extracomment>Focus time under an hour, short; %1 is the minutes (25m)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Focus time in whole hours, short; %1 is the hours (2h)</extracomment>
        <translation>%1h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>Focus time, short; %1 is the hours, %2 the minutes as two digits (1h 05m)</extracomment>
        <translation>%1h %2min</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>An amount of water in millilitres; %1 is the number (1,250)</extracomment>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>%1 L</source>
        <extracomment>An amount of water in litres; %1 is the number (1.5)</extracomment>
        <translation>%1 L</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 Frame might be corrupted. The stats file %2 holds a frame at byte %3 that Kibu cannot read. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder and start Kibu again.</source>
        <extracomment>%1 is the problem found (&quot;Unsupported key type.&quot;), %2 the stats file&apos;s path, %3 a byte offset in it</extracomment>
        <translation>%1 O bloco pode estar corrompido. O arquivo de estatísticas %2 tem um bloco no byte %3 que o Kibu não consegue ler. O Kibu não alterou o arquivo. Para iniciar o Kibu com um histórico vazio no lugar dele, tire o arquivo dessa pasta e abra o Kibu de novo.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Kibu is already running (another Kibu process has %1 open). Only one Kibu can run at a time.</source>
        <extracomment>%1 is the path of a stats file</extracomment>
        <translation>O Kibu já está em execução (outro processo do Kibu está com %1 aberto). Só um Kibu pode rodar por vez.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível travar %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível excluir %1: %2</translation>
    </message>
    <message>
        <source>Unsupported key type.</source>
        <extracomment>Begins the damaged stats file message: a stored key of an unknown kind</extracomment>
        <translation>Tipo de chave não suportado.</translation>
    </message>
    <message>
        <source>Unsupported value type.</source>
        <extracomment>Begins the damaged stats file message: a stored value of an unknown kind</extracomment>
        <translation>Tipo de valor não suportado.</translation>
    </message>
    <message>
        <source>Unsupported frame layout.</source>
        <extracomment>Begins the damaged stats file message: a record laid out in an unknown way</extracomment>
        <translation>Formato de bloco não suportado.</translation>
    </message>
    <message>
        <source>The stats file %1 is damaged at its start, so Kibu cannot read it. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder (keep it if you want to recover it later) and start Kibu again.</source>
        <extracomment>%1 is the path of the stats file</extracomment>
        <translation>O arquivo de estatísticas %1 está danificado no início, então o Kibu não consegue lê-lo. O Kibu não alterou o arquivo. Para iniciar o Kibu com um histórico vazio no lugar dele, tire o arquivo dessa pasta (guarde-o se quiser recuperá-lo depois) e abra o Kibu de novo.</translation>
    </message>
    <message>
        <source>Could not repair %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível reparar %1: %2</translation>
    </message>
    <message>
        <source>Could not keep the damaged end of %1 in %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>Não foi possível guardar o final danificado de %1 em %2: %3</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>The box %1 has no integer key left</source>
        <extracomment>%1 is the name of a stats store (&quot;water_entries&quot;)</extracomment>
        <translation>O armazenamento %1 ficou sem chaves inteiras livres</translation>
    </message>
    <message>
        <source>Could not compact box: Unexpected EOF.</source>
        <extracomment>The stats store ended early while it was being tidied up</extracomment>
        <translation>Não foi possível compactar o armazenamento: fim de arquivo inesperado.</translation>
    </message>
    <message>
        <source>Could not write to the box: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Não foi possível gravar no armazenamento: %1</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>Não foi possível renomear %1 para %2: %3</translation>
    </message>
    <message>
        <source>cannot use the preferences file %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a file path, %2 the reason, such as &quot;the folder /home/ana/.config/kibu is not writable&quot;</extracomment>
        <translation>não é possível usar o arquivo de preferências %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>a pasta %1 não permite gravação</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file</extracomment>
        <translation>ele não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 a number of megabytes</extracomment>
        <translation>ele tem mais de %1 MB, muito mais que qualquer arquivo de configurações</translation>
    </message>
    <message>
        <source>it holds JSON that is not an object of settings and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>ele contém um JSON que não é um objeto de configurações e não pode ser movido para %1</translation>
    </message>
    <message>
        <source>it cannot be parsed and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>ele não pode ser interpretado nem movido para %1</translation>
    </message>
    <message>
        <source>Kibu could not start: %1</source>
        <extracomment>Printed on the terminal; %1 is the reason</extracomment>
        <translation>O Kibu não conseguiu iniciar: %1</translation>
    </message>
    <message>
        <source>Kibu could not start</source>
        <extracomment>The start-up failure dialog&apos;s headline; the reason is shown under it</extracomment>
        <translation>O Kibu não conseguiu iniciar</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path
----------
%1 is a folder path</extracomment>
        <translation>não é possível criar %1</translation>
    </message>
    <message>
        <source>cannot write the lock file in %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path</extracomment>
        <translation>não é possível gravar o arquivo de trava em %1</translation>
    </message>
    <message>
        <source>Kibu is already running (process %1) but does not answer; end that process and start Kibu again</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a process id</extracomment>
        <translation>o Kibu já está em execução (processo %1), mas não responde; encerre esse processo e abra o Kibu de novo</translation>
    </message>
    <message>
        <source>Kibu is already running but does not answer</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;</extracomment>
        <translation>o Kibu já está em execução, mas não responde</translation>
    </message>
    <message>
        <source>cannot listen on %1: the path is too long</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file</extracomment>
        <translation>não é possível escutar em %1: o caminho é longo demais</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file, %2 the system&apos;s reason</extracomment>
        <translation>não é possível escutar em %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>Launch at login could not be read; %1 is a file path, %2 the reason</extracomment>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <extracomment>Launch at login could not be turned off; %1 is a file path</extracomment>
        <translation>não é possível remover %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Launch at login could not be turned on; %1 is a file path, %2 the reason</extracomment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <extracomment>the reason shown when an action failed for a cause nobody named</extracomment>
        <translation>erro desconhecido</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>Standing back extension</source>
        <translation>Extensão das costas em pé</translation>
    </message>
    <message>
        <source>Hands on your lower back, gently lean back and breathe.</source>
        <translation>Mãos na lombar, incline-se para trás com calma e respire.</translation>
    </message>
    <message>
        <source>Neck tilts</source>
        <translation>Inclinação do pescoço</translation>
    </message>
    <message>
        <source>Slowly tilt one ear towards each shoulder.</source>
        <translation>Leve devagar cada orelha em direção ao ombro.</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Rotação dos ombros</translation>
    </message>
    <message>
        <source>Roll your shoulders up, back and down.</source>
        <translation>Gire os ombros para cima, para trás e para baixo.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <translation>Abertura do peito</translation>
    </message>
    <message>
        <source>Clasp your hands behind you and lift your chest.</source>
        <translation>Entrelace as mãos nas costas e erga o peito.</translation>
    </message>
    <message>
        <source>Overhead reach</source>
        <translation>Braços para o alto</translation>
    </message>
    <message>
        <source>Reach up tall, then lean gently to each side.</source>
        <translation>Estique os braços para cima e incline devagar para cada lado.</translation>
    </message>
    <message>
        <source>Forward fold</source>
        <translation>Flexão para a frente</translation>
    </message>
    <message>
        <source>Soften your knees and let your upper body hang.</source>
        <translation>Dobre de leve os joelhos e deixe o tronco cair, relaxado.</translation>
    </message>
    <message>
        <source>Marching on the spot</source>
        <translation>Marcha no lugar</translation>
    </message>
    <message>
        <source>Lift your knees and swing your arms.</source>
        <translation>Levante os joelhos e balance os braços.</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Pausa para os olhos</translation>
    </message>
    <message>
        <source>Look at something about 6 metres away and relax your eyes.</source>
        <translation>Olhe para algo a uns 6 metros e relaxe os olhos.</translation>
    </message>
    <message>
        <source>Deep breathing</source>
        <translation>Respiração profunda</translation>
    </message>
    <message>
        <source>Breathe in for four counts, out for six.</source>
        <translation>Inspire contando até quatro e expire contando até seis.</translation>
    </message>
</context>
<context>
    <name>EyeRest</name>
    <message>
        <source>Look at something far away</source>
        <translation>Olhe para algo bem longe</translation>
    </message>
    <message>
        <source>Thanks! Back to it.</source>
        <translation>Valeu! Pode voltar.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <extracomment>Screen reader name of the eye-rest card</extracomment>
        <translation>Descanso dos olhos</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Ends this eye rest early</extracomment>
        <translation>Pular</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds left of the eye rest, short (20 s)</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>HeadsUp</name>
    <message>
        <source>Heads-up</source>
        <extracomment>Screen reader name of the card that announces a coming break</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>Start now</source>
        <extracomment>Starts the break at once</extracomment>
        <translation>Começar já</translation>
    </message>
    <message>
        <source>Break in %1</source>
        <extracomment>%1 is the time until the break, as minutes:seconds (0:45)</extracomment>
        <translation>Pausa em %1</translation>
    </message>
    <message>
        <source>Finish your thought, then we&apos;ll stretch together.</source>
        <translation>Termine seu raciocínio e depois vamos alongar juntos.</translation>
    </message>
    <message>
        <source>*yaaawn*</source>
        <extracomment>The companion yawning, a sound rather than a word</extracomment>
        <translation>*uaaaah*</translation>
    </message>
    <message>
        <source>Almost time...</source>
        <translation>Quase na hora...</translation>
    </message>
    <message>
        <source>Hmm, how long has it been?</source>
        <translation>Hmm, quanto tempo já passou?</translation>
    </message>
    <message>
        <source>Oh. A while.</source>
        <translation>Opa. Um bom tempo.</translation>
    </message>
    <message>
        <source>Nice run. Coffee can wait a minute.</source>
        <translation>Bom ritmo. O café pode esperar um minuto.</translation>
    </message>
    <message>
        <source>Long stretch of focus...</source>
        <translation>Um tempão de foco...</translation>
    </message>
    <message>
        <source>Your shoulders agree.</source>
        <translation>Seus ombros concordam.</translation>
    </message>
    <message>
        <source>Break coming up.</source>
        <translation>Pausa chegando.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The settings file held something other than settings, so Kibu started with its default settings. The file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>O arquivo de configurações continha outra coisa, então o Kibu iniciou com as configurações padrão. O arquivo foi guardado como %1.</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Kibu started with its default settings. The damaged file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>Não foi possível ler o arquivo de configurações, então o Kibu iniciou com as configurações padrão. O arquivo danificado foi guardado como %1.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Find Settings any time in the system tray icon&apos;s menu.</source>
        <translation>As Configurações ficam sempre no menu do ícone na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Find Settings any time behind the gear in Kibu&apos;s window. Start Kibu again to bring the window back.</source>
        <translation>As Configurações ficam sempre na engrenagem da janela do Kibu. Abra o Kibu de novo para trazer a janela de volta.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a focus or reminder length in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Meet Kibu</source>
        <translation>Conheça o Kibu</translation>
    </message>
    <message>
        <source>A little companion who works beside you, not a tool that nags.</source>
        <translation>Um companheirinho que trabalha ao seu lado, não uma ferramenta que fica no seu pé.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Qual é o seu nome?</translation>
    </message>
    <message>
        <source>Kibu likes greeting friends by name.</source>
        <translation>O Kibu gosta de chamar os amigos pelo nome.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>How long do you like to focus?</source>
        <translation>Quanto tempo você gosta de focar?</translation>
    </message>
    <message>
        <source>50 minutes is a good place to start. You can change it anytime.</source>
        <translation>50 minutos é um bom começo. Dá para mudar quando quiser.</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>How strict should I be?</source>
        <translation>Quanto rigor você quer?</translation>
    </message>
    <message>
        <source>Break mode</source>
        <translation>Modo de pausa</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao fazer login</translation>
    </message>
    <message>
        <source>Allowed</source>
        <extracomment>the launch-at-login button, before and after the system allowed it</extracomment>
        <translation>Permitido</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>Allowed. %1</source>
        <extracomment>read by a screen reader: %1 is the row&apos;s explanation below</extracomment>
        <translation>Permitido. %1</translation>
    </message>
    <message>
        <source>Not allowed. %1</source>
        <translation>Não permitido. %1</translation>
    </message>
    <message>
        <source>Water and smart pause</source>
        <translation>Água e pausa inteligente</translation>
    </message>
    <message>
        <source>Both are optional. Change them anytime in Settings.</source>
        <translation>Os dois são opcionais. Mude quando quiser nas Configurações.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Lembretes de água</translation>
    </message>
    <message>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>De vez em quando eu pergunto quanto você bebeu e vou anotando.</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Lembrar a cada</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Meta diária</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Descanso dos olhos</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Entre as pausas, uns segundos olhando para longe.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausar quando eu sair</translation>
    </message>
    <message>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>Para o timer quando teclado e mouse ficam parados.</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Segurar pausas em chamadas</translation>
    </message>
    <message>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>Nada de pausa enquanto a câmera ou o microfone estiver ligado.</translation>
    </message>
    <message>
        <source>Heads-up</source>
        <extracomment>a switch: a short warning card before each break</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A short warning before each break.</source>
        <translation>Um aviso rápido antes de cada pausa.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Tudo pronto, %1</translation>
    </message>
    <message>
        <source>Your system did not allow this. You can try again in Settings.</source>
        <translation>Seu sistema não permitiu. Dá para tentar de novo nas Configurações.</translation>
    </message>
    <message>
        <source>So I&apos;m ready as soon as you start work.</source>
        <translation>Assim eu já estou pronto quando você começar a trabalhar.</translation>
    </message>
    <message>
        <source>Sounds good →</source>
        <translation>Combinado →</translation>
    </message>
    <message>
        <source>Let&apos;s go, %1! 🎉</source>
        <extracomment>the last card&apos;s button; %1 is the user&apos;s name</extracomment>
        <translation>Vamos lá, %1! 🎉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Welcome to Kibu</source>
        <translation>Boas-vindas ao Kibu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Kibu could not save your choices: %1. Please try again.</source>
        <extracomment>%1 is the reason the save failed</extracomment>
        <translation>O Kibu não conseguiu salvar suas escolhas: %1. Tente de novo.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 de %2</translation>
    </message>
    <message>
        <source>Reminds you to stretch and take breaks.</source>
        <translation>Lembra você de se alongar e fazer pausas.</translation>
    </message>
    <message>
        <source>Nudges you to drink water through the day.</source>
        <translation>Incentiva você a beber água ao longo do dia.</translation>
    </message>
    <message>
        <source>Pauses itself when you step away or join a call.</source>
        <translation>Pausa sozinho quando você sai ou entra numa chamada.</translation>
    </message>
    <message>
        <source>Keeps your streaks and stats.</source>
        <translation>Guarda suas sequências e estatísticas.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Pule ou adie qualquer pausa, quando quiser.</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Pular só depois de parte da pausa.</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Rígido</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Sem pular. Alguns pulos de emergência por dia.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Break mode</source>
        <translation>Modo de pausa</translation>
    </message>
    <message>
        <source>How strict should your buddy be about breaks?</source>
        <translation>Quanto rigor seu parceiro deve ter com as pausas?</translation>
    </message>
    <message>
        <source>switching the break mode</source>
        <translation>mudar o modo de pausa</translation>
    </message>
    <message>
        <source>keeping the break mode</source>
        <translation>manter o modo de pausa</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Pule ou adie qualquer pausa, quando quiser.</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Pular só depois de parte da pausa.</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Sem pular. Alguns pulos de emergência por dia.</translation>
    </message>
    <message>
        <source>saving the break mode</source>
        <translation>salvar o modo de pausa</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a share of the break, e.g. &quot;50%&quot;</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Skip unlocks after</source>
        <translation>Pode pular após</translation>
    </message>
    <message>
        <source>saving when skipping unlocks</source>
        <translation>salvar quando o pulo é liberado</translation>
    </message>
    <message>
        <source>saving the emergency skips</source>
        <translation>salvar os pulos de emergência</translation>
    </message>
    <message>
        <source>Emergency skips per day</source>
        <translation>Pulos de emergência por dia</translation>
    </message>
    <message>
        <source>You skipped your last %1 breaks. Would %2 mode suit you better?</source>
        <extracomment>%1 is how many breaks in a row were skipped (always several), %2 a break mode: Easy, Medium</extracomment>
        <translation>Você pulou as últimas %1 pausas. Que tal o modo %2?</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>button; %1 is a break mode: Easy, Medium or Hard</extracomment>
        <translation>Mudar para %1</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>button; %1 is the current break mode: Easy, Medium or Hard</extracomment>
        <translation>Manter %1</translation>
    </message>
    <message>
        <source>Skip unlocks after %1% of the break</source>
        <extracomment>%1 is a percentage of the break&apos;s length, followed by the percent sign</extracomment>
        <translation>Pode pular após %1% da pausa</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Exercícios</translation>
    </message>
    <message>
        <source>We rotate these so breaks never feel repetitive.</source>
        <translation>Eles se alternam para as pausas não ficarem repetitivas.</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>an exercise&apos;s length in seconds, e.g. &quot;30s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>saving the exercises</source>
        <translation>salvar os exercícios</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>App behaviour and appearance.</source>
        <translation>Comportamento e aparência do app.</translation>
    </message>
    <message>
        <source>Kibu greets you by name</source>
        <translation>O Kibu chama você pelo nome</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>saving your name</source>
        <translation>salvar seu nome</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir ao fazer login</translation>
    </message>
    <message>
        <source>changing launch at login</source>
        <translation>mudar a abertura ao fazer login</translation>
    </message>
    <message>
        <source>Show timer in system tray</source>
        <translation>Mostrar timer na bandeja do sistema</translation>
    </message>
    <message>
        <source>Show the countdown when you hover over the tray icon.</source>
        <translation>Mostra a contagem ao passar o mouse no ícone da bandeja.</translation>
    </message>
    <message>
        <source>saving the tray timer</source>
        <translation>salvar o timer da bandeja</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Play a soft chime when a break starts.</source>
        <translation>Toca um som suave quando a pausa começa.</translation>
    </message>
    <message>
        <source>saving sounds</source>
        <translation>salvar os sons</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>appearance: follow the system&apos;s colour theme</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>saving the appearance</source>
        <translation>salvar a aparência</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Your system did not allow this change.</source>
        <translation>Seu sistema não permitiu essa mudança.</translation>
    </message>
    <message>
        <source>Start Kibu when you log in.</source>
        <translation>Abre o Kibu quando você faz login.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Leve</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Rígido</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Seções das configurações</translation>
    </message>
    <message>
        <source>storing launch at login</source>
        <translation>salvar a abertura ao fazer login</translation>
    </message>
    <message>
        <source>Kibu could not finish %1: %2</source>
        <extracomment>%1 is what failed, e.g. &quot;saving the break mode&quot;; %2 the reason</extracomment>
        <translation>O Kibu não conseguiu %1: %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a duration in minutes, e.g. &quot;25 min&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>a settings section in the sidebar</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a settings section: water reminders</extracomment>
        <translation>Água</translation>
    </message>
    <message>
        <source>Smart pausing</source>
        <translation>Pausa inteligente</translation>
    </message>
    <message>
        <source>Your buddy won&apos;t nag you when you&apos;re already away or busy.</source>
        <translation>Seu parceiro não te incomoda quando você já saiu ou está no meio de algo.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausar quando eu sair</translation>
    </message>
    <message>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>Um tempo sem teclado nem mouse conta como pausa.</translation>
    </message>
    <message>
        <source>saving pause when away</source>
        <translation>salvar a pausa ao sair</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Segurar pausas em chamadas</translation>
    </message>
    <message>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>Espera sua chamada terminar. Câmera ou microfone em uso contam como chamada.</translation>
    </message>
    <message>
        <source>saving hold during calls</source>
        <translation>salvar a espera em chamadas</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Não perturbe</translation>
    </message>
    <message>
        <source>Silence all reminders until you turn this off.</source>
        <translation>Silencia todos os lembretes até você desligar.</translation>
    </message>
    <message>
        <source>saving the away time</source>
        <translation>salvar o tempo de ausência</translation>
    </message>
    <message>
        <source>Count me as away after</source>
        <translation>Considerar ausente após</translation>
    </message>
    <message>
        <source>How long you focus before each stretch break.</source>
        <translation>Quanto tempo você foca antes de cada pausa para alongar.</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a focus length chip that lets the user type their own number of minutes</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Tempo de foco</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Personalizado (minutos)</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>unit after the custom focus length field: minutes</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>1 to 240</source>
        <translation>1 a 240</translation>
    </message>
    <message>
        <source>saving the focus length</source>
        <translation>salvar o tempo de foco</translation>
    </message>
    <message>
        <source>saving the break length</source>
        <translation>salvar a duração da pausa</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Duração da pausa</translation>
    </message>
    <message>
        <source>1 minute heads-up</source>
        <translation>Aviso 1 minuto antes</translation>
    </message>
    <message>
        <source>A gentle nudge before each break starts.</source>
        <translation>Um toque gentil antes de cada pausa.</translation>
    </message>
    <message>
        <source>saving the heads-up</source>
        <translation>salvar o aviso</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <extracomment>a daily goal of breaks; %1 is always 3 or more</extracomment>
        <translation>%1 pausas</translation>
    </message>
    <message>
        <source>saving the daily goal</source>
        <translation>salvar a meta diária</translation>
    </message>
    <message>
        <source>Daily break goal</source>
        <translation>Meta diária de pausas</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Descanso dos olhos</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Entre as pausas, uns segundos olhando para longe.</translation>
    </message>
    <message>
        <source>saving eye rests</source>
        <translation>salvar o descanso dos olhos</translation>
    </message>
    <message>
        <source>saving the eye-rest interval</source>
        <translation>salvar o intervalo do descanso dos olhos</translation>
    </message>
    <message>
        <source>Rest my eyes every</source>
        <translation>Descansar os olhos a cada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>an eye rest&apos;s length in seconds, e.g. &quot;20 s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>saving the eye-rest length</source>
        <translation>salvar a duração do descanso dos olhos</translation>
    </message>
    <message>
        <source>Eye rest length</source>
        <translation>Duração do descanso</translation>
    </message>
    <message>
        <source>Enter 1 to 240</source>
        <translation>Digite de 1 a 240</translation>
    </message>
    <message>
        <source>A small card now and then asks how much you drank.</source>
        <translation>De vez em quando, um cartãozinho pergunta quanto você bebeu.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Lembretes de água</translation>
    </message>
    <message>
        <source>Only while the timer is running.</source>
        <translation>Só enquanto o timer estiver rodando.</translation>
    </message>
    <message>
        <source>saving water reminders</source>
        <translation>salvar os lembretes de água</translation>
    </message>
    <message>
        <source>saving the reminder interval</source>
        <translation>salvar o intervalo dos lembretes</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Lembrar a cada</translation>
    </message>
    <message>
        <source>saving the water goal</source>
        <translation>salvar a meta de água</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Meta diária</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>unit after a water amount field: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Quick amount %1</source>
        <extracomment>%1 is the number of the quick amount field: 1, 2, 3</extracomment>
        <translation>Quantidade rápida %1</translation>
    </message>
    <message>
        <source>saving a quick amount</source>
        <translation>salvar uma quantidade rápida</translation>
    </message>
    <message>
        <source>Enter 50 to 2000</source>
        <translation>Digite de 50 a 2000</translation>
    </message>
    <message>
        <source>Quick amounts</source>
        <translation>Quantidades rápidas</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>saving the language</source>
        <translation>salvar o idioma</translation>
    </message>
    <message>
        <source>Kibu will use this language after a restart</source>
        <translation>O Kibu vai usar este idioma depois de reiniciar</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a folder&apos;s path</extracomment>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a file&apos;s name, %2 the reason</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>a streak&apos;s length. English: &quot;1 day&quot; / &quot;%n days&quot;</extracomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>a chart&apos;s label under today&apos;s bar, in place of the weekday</extracomment>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Goal reached. Your back thanks you!</source>
        <translation>Meta batida. Suas costas agradecem!</translation>
    </message>
    <message>
        <source>Your back thanks you!</source>
        <translation>Suas costas agradecem!</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <extracomment>the streak is always 3 days or more here. English: &quot;%n days in a row. Keep going!&quot;</extracomment>
        <translation>
            <numerusform>%n dia seguido. Continue assim!</numerusform>
            <numerusform>%n dias seguidos. Continue assim!</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready for your first stretch?</source>
        <translation>Que tal o primeiro alongamento?</translation>
    </message>
    <message>
        <source>Ready for your first stretch, %1?</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Que tal o primeiro alongamento, %1?</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>read by a screen reader for one bar: %1 is the day or month, %2 its value</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water this week</source>
        <translation>Água nesta semana</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>the water chart&apos;s range: the last seven days</extracomment>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>the water chart&apos;s range: this year, month by month</extracomment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Water chart range</source>
        <translation>Período do gráfico de água</translation>
    </message>
    <message>
        <source>Water this year</source>
        <translation>Água neste ano</translation>
    </message>
    <message>
        <source>Days that met the goal: %1</source>
        <translation>Dias com a meta batida: %1</translation>
    </message>
    <message>
        <source>No water goal</source>
        <translation>Sem meta de água</translation>
    </message>
    <message>
        <source>Water goal %1</source>
        <translation>Meta de água %1</translation>
    </message>
    <message>
        <source>Export history to</source>
        <translation>Exportar histórico para</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Substituir arquivos?</translation>
    </message>
    <message numerus="yes">
        <source>This folder already has %1. Replace them?</source>
        <extracomment>%1 lists the file names. English: &quot;This folder already has %1. Replace it?&quot; / &quot;... Replace them?&quot;</extracomment>
        <translation>
            <numerusform>Esta pasta já tem %1. Substituir o arquivo?</numerusform>
            <numerusform>Esta pasta já tem %1. Substituir os arquivos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Save your history as CSV files</source>
        <translation>Salve seu histórico em arquivos CSV</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausas hoje</translation>
    </message>
    <message>
        <source>Focus time today</source>
        <translation>Tempo de foco hoje</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Sequência atual</translation>
    </message>
    <message>
        <source>Skips used today</source>
        <translation>Pulos usados hoje</translation>
    </message>
    <message>
        <source>Eye rests today</source>
        <translation>Descansos dos olhos hoje</translation>
    </message>
    <message>
        <source>Breaks this week</source>
        <translation>Pausas na semana</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>Água hoje</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Remove today&apos;s last drink</source>
        <translation>Remover o último copo de hoje</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a card&apos;s label, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <extracomment>eye rests skipped today, e.g. &quot;2 skipped&quot;</extracomment>
        <translation>%1 pulados</translation>
    </message>
    <message>
        <source>Eye rests today: %1, %2</source>
        <extracomment>read by a screen reader: %1 is how many eye rests were taken, %2 the &quot;%1 skipped&quot; text</extracomment>
        <translation>Descansos dos olhos hoje: %1, %2</translation>
    </message>
    <message>
        <source>%1 streak</source>
        <extracomment>%1 is this month&apos;s name, e.g. &quot;March streak&quot;</extracomment>
        <translation>Sequência de %1</translation>
    </message>
    <message>
        <source>Filled days hit the daily break goal (%1).</source>
        <translation>Dias preenchidos bateram a meta diária de pausas (%1).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>water drunk today against the goal, e.g. &quot;1,250 of 2,000 ml&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Hydration streak: %1</source>
        <extracomment>%1 is the streak&apos;s length, e.g. &quot;3 days&quot;</extracomment>
        <translation>Sequência de hidratação: %1</translation>
    </message>
    <message>
        <source>%1 answered · %2 skipped</source>
        <extracomment>water cards today: %1 answered with a drink, %2 skipped</extracomment>
        <translation>%1 respondidos · %2 pulados</translation>
    </message>
    <message>
        <source>Last: %1 at %2</source>
        <extracomment>the last drink today: %1 is the amount (e.g. &quot;250 ml&quot;), %2 the time (e.g. &quot;14:05&quot;)</extracomment>
        <translation>Último: %1 às %2</translation>
    </message>
    <message>
        <source>Nothing logged yet today</source>
        <translation>Nada registrado hoje ainda</translation>
    </message>
    <message>
        <source>Could not undo the drink</source>
        <translation>Não foi possível desfazer o registro</translation>
    </message>
    <message>
        <source>History exported</source>
        <translation>Histórico exportado</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason</extracomment>
        <translation>Não foi possível exportar: %1</translation>
    </message>
</context>
<context>
    <name>StepAway</name>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A number of minutes, short (90 min)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Coffee</source>
        <extracomment>a reason to step away, shown on a tile under its length</extracomment>
        <translation>Café</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Almoço</translation>
    </message>
    <message>
        <source>Walk or errands</source>
        <translation>Passeio ou afazeres</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>read by a screen reader for a tile: %1 is its length (e.g. &quot;15 min&quot;), %2 its name (e.g. &quot;Coffee&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>Almoço, afazeres ou uma caminhada? A gente pausa o timer e recomeça do zero quando você voltar.</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Quanto tempo</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Personalizado (minutos)</translation>
    </message>
    <message>
        <source>1 to 480</source>
        <translation>1 a 480</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>button: start stepping away (pauses the timer)</extracomment>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Vou sair um pouco</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a tile where the user types their own number of minutes</extracomment>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Definir minutos</translation>
    </message>
    <message>
        <source>Enter 1 to 480 minutes</source>
        <translation>Digite de 1 a 480 minutos</translation>
    </message>
    <message>
        <source>The timer is stopped, so there is nothing to pause. Start it first.</source>
        <translation>O timer está parado, então não há o que pausar. Comece o timer primeiro.</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Enjoy your break!</source>
        <translation>Aproveite a pausa!</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>Seu timer recomeça quando você voltar.</translation>
    </message>
    <message>
        <source>I&apos;m back early</source>
        <translation>Voltei antes</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>the captions under the timer&apos;s clock, e.g. &quot;24:59 until your next break&quot;</extracomment>
        <translation>não iniciado</translation>
    </message>
    <message>
        <source>until your next break</source>
        <translation>até a próxima pausa</translation>
    </message>
    <message>
        <source>break on hold</source>
        <translation>pausa em espera</translation>
    </message>
    <message>
        <source>until your snoozed break</source>
        <translation>até a pausa adiada</translation>
    </message>
    <message>
        <source>welcome back</source>
        <translation>que bom que voltou</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>paused, no activity</source>
        <translation>pausado, sem atividade</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>nice stretch!</source>
        <translation>boa alongada!</translation>
    </message>
    <message>
        <source>stretch break</source>
        <translation>pausa para alongar</translation>
    </message>
    <message>
        <source>break waiting</source>
        <translation>pausa esperando</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <extracomment>the current break mode (how strict breaks are)</extracomment>
        <translation>Modo Leve</translation>
    </message>
    <message>
        <source>Medium mode</source>
        <translation>Modo Médio</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Modo Rígido</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a label such as &quot;Breaks today&quot;, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the timer&apos;s main button</extracomment>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Fazer pausa agora</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Vou sair um pouco</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausas hoje</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>a label under today&apos;s focus time, e.g. &quot;5h 20m&quot;</extracomment>
        <translation>Foco</translation>
    </message>
    <message>
        <source>Day streak</source>
        <extracomment>a label under a number of days in a row</extracomment>
        <translation>Dias seguidos</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a label under the water drunk today, e.g. &quot;1.5 L&quot;</extracomment>
        <translation>Água</translation>
    </message>
    <message>
        <source>Ready when you are, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Quando quiser, %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link copiado</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>a button that opens a menu of more actions</extracomment>
        <translation>Mais</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>Sobre o Kibu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>On hold</source>
        <extracomment>Tray title while the break waits for the end of a call or of typing</extracomment>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Snoozed %1</source>
        <extracomment>Tray title; %1 is the snooze time left, as minutes:seconds (4:05)</extracomment>
        <translation>Adiada %1</translation>
    </message>
    <message>
        <source>Hi!</source>
        <extracomment>Tray title when the user is back from an absence</extracomment>
        <translation>Oi!</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Tray title: the timer is paused</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Away %1</source>
        <extracomment>Tray title while the user stepped away; %1 is the time left, as minutes:seconds (4:05)</extracomment>
        <translation>Ausente %1</translation>
    </message>
    <message>
        <source>Done!</source>
        <extracomment>Tray title: the break is over</extracomment>
        <translation>Pronto!</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Tray title during a break (a noun)</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stretch?</source>
        <extracomment>Tray title: a missed break is offered again</extracomment>
        <translation>Alongar?</translation>
    </message>
    <message>
        <source>DND</source>
        <extracomment>Tray title while Do Not Disturb is on: short for &quot;Do Not Disturb&quot;</extracomment>
        <translation>Não perturbe</translation>
    </message>
    <message>
        <source>%1 · DND</source>
        <extracomment>Tray title while Do Not Disturb is on; %1 is the title otherwise shown (4:05)</extracomment>
        <translation>%1 · Não perturbe</translation>
    </message>
    <message>
        <source>Kibu · %1</source>
        <extracomment>The tray icon&apos;s tooltip; %1 is the tray title (&quot;4:05&quot;, &quot;Paused&quot;)</extracomment>
        <translation>Kibu · %1</translation>
    </message>
    <message>
        <source>Step away</source>
        <extracomment>Submenu: leave the desk for a while, the timer waits</extracomment>
        <translation>Vou sair um pouco</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Step away for this long</extracomment>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Step away for a time the user types in</extracomment>
        <translation>Personalizado…</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Não perturbe</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops the focus timer</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the focus timer</extracomment>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Resumes the paused focus timer</extracomment>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Pauses the focus timer</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Fazer pausa agora</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>Sobre o Kibu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>Opens the statistics screen</extracomment>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>WaterCard</name>
    <message>
        <source>ml</source>
        <extracomment>Unit after the typed amount: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Amount in ml</source>
        <translation>Quantidade em ml</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed amount of water as a drink</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Could not save that drink. Please try again.</source>
        <translation>Não foi possível salvar esse registro. Tente de novo.</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Opens a field to type another amount of water than the preset ones</extracomment>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Pular desta vez</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>Water drunk today against the day&apos;s goal: %1 is a number (1,250), %2 an amount with its unit (2,000 ml)</extracomment>
        <translation>%1 de %2 hoje</translation>
    </message>
</context>
<context>
    <name>WelcomeBack</name>
    <message>
        <source>a moment</source>
        <extracomment>How long the user was away, less than a minute; fills &quot;You were away for %1, ...&quot;</extracomment>
        <translation>um instante</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long the user was away; fills &quot;You were away for %1, ...&quot;. English: &quot;1 minute&quot; / &quot;%n minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Que bom que você voltou!</translation>
    </message>
    <message>
        <source>Welcome back, {name}!</source>
        <extracomment>{name} is the user&apos;s name; keep it as it is</extracomment>
        <translation>Que bom que você voltou, {name}!</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar foco</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>You were away for %1, so we paused your timer and counted it as a break.</source>
        <extracomment>%1 is how long the user was away: &quot;a moment&quot; or &quot;%n minutes&quot;</extracomment>
        <translation>Você ficou fora por %1, então paramos seu timer e contamos isso como pausa.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Time for some water?</source>
        <extracomment>the water card&apos;s question</extracomment>
        <translation>Que tal um pouco de água?</translation>
    </message>
    <message>
        <source>Time for some water, {name}?</source>
        <extracomment>the water card&apos;s question to a user with a name: keep {name} as it is, it becomes the name</extracomment>
        <translation>Que tal um pouco de água, {name}?</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <extracomment>said when a break is done</extracomment>
        <translation>Boa alongada!</translation>
    </message>
    <message>
        <source>Nice stretch, {name}!</source>
        <extracomment>said to a user with a name when a break is done: keep {name} as it is, it becomes the name</extracomment>
        <translation>Boa alongada, {name}!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
</TS>
