<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>Made with care for people who sit a lot.</source>
        <translation>Hecho con cariño para quienes pasan horas en la silla.</translation>
    </message>
    <message>
        <source>Kibu waving</source>
        <extracomment>read by a screen reader: the mascot, Kibu, waving</extracomment>
        <translation>Kibu saludando</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Visitar el sitio web</translation>
    </message>
    <message>
        <source>Share Kibu</source>
        <translation>Compartir Kibu</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Could not open the website</source>
        <translation>No se pudo abrir el sitio web</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Could not copy the link</source>
        <translation>No se pudo copiar el enlace</translation>
    </message>
    <message>
        <source>The toolkit of Kibu&apos;s windows, tray and files</source>
        <translation>La base de las ventanas, la bandeja y los archivos de Kibu</translation>
    </message>
    <message>
        <source>Coroutines for Qt</source>
        <translation>Corrutinas para Qt</translation>
    </message>
    <message>
        <source>JSON for Modern C++</source>
        <translation>JSON para C++ moderno</translation>
    </message>
    <message>
        <source>The checksum of the stats files</source>
        <translation>La suma de verificación de los archivos de estadísticas</translation>
    </message>
    <message>
        <source>The typeface, under the SIL Open Font License</source>
        <translation>La tipografía, bajo la licencia SIL Open Font License</translation>
    </message>
    <message>
        <source>Kibu is built with these libraries and fonts.</source>
        <translation>Kibu está hecho con estas bibliotecas y fuentes.</translation>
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
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Your story with Kibu starts with your first break.</source>
        <translation>Tu historia con Kibu empieza con tu primera pausa.</translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus, %2 of water.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;), %2 the water drunk (e.g. &quot;1.5 L&quot;). English: &quot;Together you have taken 1 break, %1 of focus, %2 of water.&quot; / &quot;... %n breaks, ...&quot;</extracomment>
        <translation>
            <numerusform>Juntos llevamos %n pausa, %1 de concentración y %2 de agua.</numerusform>
            <numerusform>Juntos llevamos %n pausas, %1 de concentración y %2 de agua.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;). English: &quot;Together you have taken 1 break, %1 of focus.&quot; / &quot;... %n breaks, %1 of focus.&quot;</extracomment>
        <translation>
            <numerusform>Juntos llevamos %n pausa y %1 de concentración.</numerusform>
            <numerusform>Juntos llevamos %n pausas y %1 de concentración.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kibu is a small desk companion that reminds you to stretch, rest your eyes and drink water. Everything stays on this computer: no accounts, no tracking.

Thank you for letting it look after you.</source>
        <translation>Kibu es un pequeño compañero de escritorio que te recuerda estirarte, descansar la vista y beber agua. Todo se queda en este equipo: sin cuentas ni rastreo.

Gracias por dejar que te cuide.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <extracomment>%1 names the licence(s), e.g. &quot;LGPL-3; GPL-2+&quot;</extracomment>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number (1.4.2)</extracomment>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <extracomment>%1 is the version number (1.4.2), %2 the build number (17)</extracomment>
        <translation>Versión %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Break</name>
    <message>
        <source>Kibu break</source>
        <extracomment>Title of the windows that cover the other screens during a break</extracomment>
        <translation>Pausa de Kibu</translation>
    </message>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <extracomment>%n is the number of exercises done, %1 the break&apos;s length as minutes:seconds (5:00). English: &quot;%n exercises · %1&quot; for every count</extracomment>
        <translation>
            <numerusform>%n ejercicio · %1</numerusform>
            <numerusform>%n ejercicios · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row with a break taken. English: &quot;%n day streak&quot; for every count</extracomment>
        <translation>
            <numerusform>Racha de %n día</numerusform>
            <numerusform>Racha de %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Emergency skip used</source>
        <translation>Salto de emergencia usado</translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <extracomment>English: &quot;1 emergency skip left today&quot; / &quot;%n emergency skips left today&quot;</extracomment>
        <translation>
            <numerusform>Hoy te queda %n salto de emergencia</numerusform>
            <numerusform>Hoy te quedan %n saltos de emergencia</numerusform>
        </translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Screen reader name of the break screen</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <translation>¡Buen estiramiento!</translation>
    </message>
    <message numerus="yes">
        <source>Emergency skip (%n left)</source>
        <extracomment>English: &quot;Emergency skip (%n left)&quot; for every count</extracomment>
        <translation>
            <numerusform>Salto de emergencia (queda %n)</numerusform>
            <numerusform>Salto de emergencia (quedan %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap again to use an emergency skip</source>
        <translation>Toca otra vez para usar un salto de emergencia</translation>
    </message>
    <message>
        <source>Skip locked</source>
        <translation>Salto bloqueado</translation>
    </message>
    <message>
        <source>Skip unlocks in %1</source>
        <extracomment>%1 is the time until skipping unlocks, as minutes:seconds (4:05)</extracomment>
        <translation>Podrás saltar en %1</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the break time left, as minutes:seconds (4:05)</extracomment>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>%1 is the name of the next exercise</extracomment>
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>Turn time %1</source>
        <extracomment>Screen reader name of the exercise&apos;s countdown; %1 is minutes:seconds (0:30)</extracomment>
        <translation>Tiempo del ejercicio %1</translation>
    </message>
    <message>
        <source>Break time %1 left</source>
        <extracomment>Screen reader name of the break&apos;s countdown; %1 is minutes:seconds (4:05)</extracomment>
        <translation>Quedan %1 de pausa</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Skip the rest</source>
        <extracomment>Ends the break now, leaving its remaining exercises</extracomment>
        <translation>Saltar el resto</translation>
    </message>
    <message>
        <source>No emergency skips left today</source>
        <translation>Hoy no te quedan saltos de emergencia</translation>
    </message>
</context>
<context>
    <name>CatchUp</name>
    <message>
        <source>You missed a break</source>
        <translation>Te perdiste una pausa</translation>
    </message>
    <message>
        <source>Stretch now</source>
        <translation>Estirar ahora</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>We held it back while you were busy. Starting in %1.</source>
        <extracomment>&quot;It&quot; is the break held back during a call; %1 is minutes:seconds until it starts (0:30)</extracomment>
        <translation>La pusimos en espera mientras estabas con otra cosa. Empieza en %1.</translation>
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
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>Focus time, short; %1 is the hours, %2 the minutes as two digits (1h 05m)</extracomment>
        <translation>%1 h %2 min</translation>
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
        <translation>No se pudo abrir %1: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>%1 Frame might be corrupted. The stats file %2 holds a frame at byte %3 that Kibu cannot read. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder and start Kibu again.</source>
        <extracomment>%1 is the problem found (&quot;Unsupported key type.&quot;), %2 the stats file&apos;s path, %3 a byte offset in it</extracomment>
        <translation>%1 Puede que un bloque esté dañado. El archivo de estadísticas %2 tiene un bloque en el byte %3 que Kibu no puede leer. El archivo sigue intacto. Para iniciar Kibu con un historial vacío, saca el archivo de esa carpeta y vuelve a abrir Kibu.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>No se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <source>Kibu is already running (another Kibu process has %1 open). Only one Kibu can run at a time.</source>
        <extracomment>%1 is the path of a stats file</extracomment>
        <translation>Kibu ya está en marcha (otro proceso de Kibu tiene abierto %1). Solo puede haber un Kibu a la vez.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo bloquear %1: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo eliminar %1: %2</translation>
    </message>
    <message>
        <source>Unsupported key type.</source>
        <extracomment>Begins the damaged stats file message: a stored key of an unknown kind</extracomment>
        <translation>Tipo de clave no admitido.</translation>
    </message>
    <message>
        <source>Unsupported value type.</source>
        <extracomment>Begins the damaged stats file message: a stored value of an unknown kind</extracomment>
        <translation>Tipo de valor no admitido.</translation>
    </message>
    <message>
        <source>Unsupported frame layout.</source>
        <extracomment>Begins the damaged stats file message: a record laid out in an unknown way</extracomment>
        <translation>Estructura de bloque no admitida.</translation>
    </message>
    <message>
        <source>The stats file %1 is damaged at its start, so Kibu cannot read it. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder (keep it if you want to recover it later) and start Kibu again.</source>
        <extracomment>%1 is the path of the stats file</extracomment>
        <translation>El archivo de estadísticas %1 está dañado al principio, así que Kibu no puede leerlo. El archivo sigue intacto. Para iniciar Kibu con un historial vacío, saca el archivo de esa carpeta (guárdalo si quieres recuperarlo más adelante) y vuelve a abrir Kibu.</translation>
    </message>
    <message>
        <source>Could not repair %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo reparar %1: %2</translation>
    </message>
    <message>
        <source>Could not keep the damaged end of %1 in %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>No se pudo guardar el final dañado de %1 en %2: %3</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message>
        <source>The box %1 has no integer key left</source>
        <extracomment>%1 is the name of a stats store (&quot;water_entries&quot;)</extracomment>
        <translation>Al almacén %1 no le quedan claves enteras libres</translation>
    </message>
    <message>
        <source>Could not compact box: Unexpected EOF.</source>
        <extracomment>The stats store ended early while it was being tidied up</extracomment>
        <translation>No se pudo compactar el almacén: fin de archivo inesperado.</translation>
    </message>
    <message>
        <source>Could not write to the box: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>No se pudo escribir en el almacén: %1</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>No se pudo cambiar el nombre de %1 a %2: %3</translation>
    </message>
    <message>
        <source>cannot use the preferences file %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a file path, %2 the reason, such as &quot;the folder /home/ana/.config/kibu is not writable&quot;</extracomment>
        <translation>no se puede usar el archivo de preferencias %1: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 a number of megabytes</extracomment>
        <translation>ocupa más de %1 MB, mucho más que cualquier archivo de ajustes</translation>
    </message>
    <message>
        <source>it holds JSON that is not an object of settings and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>contiene un JSON que no es un objeto de ajustes y no se puede mover a %1</translation>
    </message>
    <message>
        <source>it cannot be parsed and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>no se puede interpretar ni mover a %1</translation>
    </message>
    <message>
        <source>Kibu could not start: %1</source>
        <extracomment>Printed on the terminal; %1 is the reason</extracomment>
        <translation>Kibu no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>Kibu could not start</source>
        <extracomment>The start-up failure dialog&apos;s headline; the reason is shown under it</extracomment>
        <translation>Kibu no pudo iniciarse</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path
----------
%1 is a folder path</extracomment>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <source>cannot write the lock file in %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path</extracomment>
        <translation>no se puede escribir el archivo de bloqueo en %1</translation>
    </message>
    <message>
        <source>Kibu is already running (process %1) but does not answer; end that process and start Kibu again</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a process id</extracomment>
        <translation>Kibu ya está en marcha (proceso %1) pero no responde; termina ese proceso y vuelve a abrir Kibu</translation>
    </message>
    <message>
        <source>Kibu is already running but does not answer</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;</extracomment>
        <translation>Kibu ya está en marcha pero no responde</translation>
    </message>
    <message>
        <source>cannot listen on %1: the path is too long</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file</extracomment>
        <translation>no se puede escuchar en %1: la ruta es demasiado larga</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file, %2 the system&apos;s reason</extracomment>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>Launch at login could not be read; %1 is a file path, %2 the reason</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <extracomment>Launch at login could not be turned off; %1 is a file path</extracomment>
        <translation>no se puede eliminar %1</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Launch at login could not be turned on; %1 is a file path, %2 the reason</extracomment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <extracomment>the reason shown when an action failed for a cause nobody named</extracomment>
        <translation>error desconocido</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>Standing back extension</source>
        <translation>Extensión de espalda de pie</translation>
    </message>
    <message>
        <source>Hands on your lower back, gently lean back and breathe.</source>
        <translation>Manos en la zona lumbar: inclínate atrás con suavidad y respira.</translation>
    </message>
    <message>
        <source>Neck tilts</source>
        <translation>Inclinaciones de cuello</translation>
    </message>
    <message>
        <source>Slowly tilt one ear towards each shoulder.</source>
        <translation>Acerca despacio cada oreja a su hombro.</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Rotación de hombros</translation>
    </message>
    <message>
        <source>Roll your shoulders up, back and down.</source>
        <translation>Sube los hombros, llévalos atrás y bájalos.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <translation>Apertura de pecho</translation>
    </message>
    <message>
        <source>Clasp your hands behind you and lift your chest.</source>
        <translation>Entrelaza las manos a la espalda y saca pecho.</translation>
    </message>
    <message>
        <source>Overhead reach</source>
        <translation>Estiramiento hacia arriba</translation>
    </message>
    <message>
        <source>Reach up tall, then lean gently to each side.</source>
        <translation>Estírate hacia arriba y luego inclínate con suavidad a cada lado.</translation>
    </message>
    <message>
        <source>Forward fold</source>
        <translation>Flexión al frente</translation>
    </message>
    <message>
        <source>Soften your knees and let your upper body hang.</source>
        <translation>Flexiona un poco las rodillas y deja colgar el tronco.</translation>
    </message>
    <message>
        <source>Marching on the spot</source>
        <translation>Marcha en el lugar</translation>
    </message>
    <message>
        <source>Lift your knees and swing your arms.</source>
        <translation>Sube las rodillas y balancea los brazos.</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Pausa para los ojos</translation>
    </message>
    <message>
        <source>Look at something about 6 metres away and relax your eyes.</source>
        <translation>Mira algo a unos 6 metros y relaja la vista.</translation>
    </message>
    <message>
        <source>Deep breathing</source>
        <translation>Respiración profunda</translation>
    </message>
    <message>
        <source>Breathe in for four counts, out for six.</source>
        <translation>Inhala contando hasta cuatro y exhala hasta seis.</translation>
    </message>
</context>
<context>
    <name>EyeRest</name>
    <message>
        <source>Look at something far away</source>
        <translation>Mira algo a lo lejos</translation>
    </message>
    <message>
        <source>Thanks! Back to it.</source>
        <translation>¡Gracias! A seguir.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <extracomment>Screen reader name of the eye-rest card</extracomment>
        <translation>Descanso visual</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Ends this eye rest early</extracomment>
        <translation>Saltar</translation>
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
        <translation>Entendido</translation>
    </message>
    <message>
        <source>Start now</source>
        <extracomment>Starts the break at once</extracomment>
        <translation>Empezar ya</translation>
    </message>
    <message>
        <source>Break in %1</source>
        <extracomment>%1 is the time until the break, as minutes:seconds (0:45)</extracomment>
        <translation>Pausa en %1</translation>
    </message>
    <message>
        <source>Finish your thought, then we&apos;ll stretch together.</source>
        <translation>Termina esa idea y luego estiramos juntos.</translation>
    </message>
    <message>
        <source>*yaaawn*</source>
        <extracomment>The companion yawning, a sound rather than a word</extracomment>
        <translation>*aaaah*</translation>
    </message>
    <message>
        <source>Almost time...</source>
        <translation>Ya casi es la hora...</translation>
    </message>
    <message>
        <source>Hmm, how long has it been?</source>
        <translation>Mmm, ¿cuánto tiempo ha pasado?</translation>
    </message>
    <message>
        <source>Oh. A while.</source>
        <translation>Ah. Un buen rato.</translation>
    </message>
    <message>
        <source>Nice run. Coffee can wait a minute.</source>
        <translation>Vas muy bien. El café puede esperar un minuto.</translation>
    </message>
    <message>
        <source>Long stretch of focus...</source>
        <translation>Mucho tiempo de concentración...</translation>
    </message>
    <message>
        <source>Your shoulders agree.</source>
        <translation>Tus hombros están de acuerdo.</translation>
    </message>
    <message>
        <source>Break coming up.</source>
        <translation>Pausa a la vista.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The settings file held something other than settings, so Kibu started with its default settings. The file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>El archivo de ajustes contenía algo que no eran ajustes, así que Kibu empezó con los ajustes predeterminados. El archivo se guardó como %1.</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Kibu started with its default settings. The damaged file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>No se pudo leer el archivo de ajustes, así que Kibu empezó con los ajustes predeterminados. El archivo dañado se guardó como %1.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Find Settings any time in the system tray icon&apos;s menu.</source>
        <translation>Siempre tendrás los Ajustes en el menú del icono de la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Find Settings any time behind the gear in Kibu&apos;s window. Start Kibu again to bring the window back.</source>
        <translation>Siempre tendrás los Ajustes tras el engranaje de la ventana de Kibu. Vuelve a abrir Kibu para recuperar la ventana.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a focus or reminder length in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Meet Kibu</source>
        <translation>Conoce a Kibu</translation>
    </message>
    <message>
        <source>A little companion who works beside you, not a tool that nags.</source>
        <translation>Un pequeño compañero que trabaja a tu lado, no una herramienta que te agobia.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Kibu likes greeting friends by name.</source>
        <translation>A Kibu le gusta saludar a sus amigos por su nombre.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>How long do you like to focus?</source>
        <translation>¿Cuánto tiempo te gusta concentrarte?</translation>
    </message>
    <message>
        <source>50 minutes is a good place to start. You can change it anytime.</source>
        <translation>50 minutos es un buen comienzo. Puedes cambiarlo cuando quieras.</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>How strict should I be?</source>
        <translation>¿Qué nivel de exigencia prefieres?</translation>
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
        <translation>Abrir al iniciar sesión</translation>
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
        <translation>No permitido. %1</translation>
    </message>
    <message>
        <source>Water and smart pause</source>
        <translation>Agua y pausa inteligente</translation>
    </message>
    <message>
        <source>Both are optional. Change them anytime in Settings.</source>
        <translation>Ambos son opcionales. Cámbialos cuando quieras en Ajustes.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Recordatorios de agua</translation>
    </message>
    <message>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>De vez en cuando te preguntaré cuánto has bebido y llevaré la cuenta.</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Recordarme cada</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Meta diaria</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Descansos visuales</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Entre pausas, unos segundos para mirar a lo lejos.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausar cuando no estoy</translation>
    </message>
    <message>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>Detiene el temporizador si no tocas el teclado ni el ratón.</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Aplazar pausas en llamadas</translation>
    </message>
    <message>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>Sin pausas mientras tu cámara o micrófono estén encendidos.</translation>
    </message>
    <message>
        <source>Heads-up</source>
        <extracomment>a switch: a short warning card before each break</extracomment>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>A short warning before each break.</source>
        <translation>Un aviso corto antes de cada pausa.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Todo listo, %1</translation>
    </message>
    <message>
        <source>Your system did not allow this. You can try again in Settings.</source>
        <translation>Tu sistema no lo permitió. Puedes volver a intentarlo en Ajustes.</translation>
    </message>
    <message>
        <source>So I&apos;m ready as soon as you start work.</source>
        <translation>Así estaré listo en cuanto empieces a trabajar.</translation>
    </message>
    <message>
        <source>Sounds good →</source>
        <translation>Perfecto →</translation>
    </message>
    <message>
        <source>Let&apos;s go, %1! 🎉</source>
        <extracomment>the last card&apos;s button; %1 is the user&apos;s name</extracomment>
        <translation>¡Vamos, %1! 🎉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Welcome to Kibu</source>
        <translation>Te damos la bienvenida a Kibu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Kibu could not save your choices: %1. Please try again.</source>
        <extracomment>%1 is the reason the save failed</extracomment>
        <translation>Kibu no pudo guardar tus opciones: %1. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Reminds you to stretch and take breaks.</source>
        <translation>Te recuerda estirarte y hacer pausas.</translation>
    </message>
    <message>
        <source>Nudges you to drink water through the day.</source>
        <translation>Te anima a beber agua a lo largo del día.</translation>
    </message>
    <message>
        <source>Pauses itself when you step away or join a call.</source>
        <translation>Se pausa solo cuando te ausentas o estás en una llamada.</translation>
    </message>
    <message>
        <source>Keeps your streaks and stats.</source>
        <translation>Guarda tus rachas y estadísticas.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Flexible</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Salta o pospón cualquier pausa, cuando quieras.</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Puedes saltar tras hacer parte de la pausa.</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Estricto</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Nada de saltar. Un par de saltos de emergencia al día.</translation>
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
        <translation>¿Cuánto debe exigirte tu compañero con las pausas?</translation>
    </message>
    <message>
        <source>switching the break mode</source>
        <translation>cambiar el modo de pausa</translation>
    </message>
    <message>
        <source>keeping the break mode</source>
        <translation>mantener el modo de pausa</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Salta o pospón cualquier pausa, cuando quieras.</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Puedes saltar tras hacer parte de la pausa.</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Nada de saltar. Un par de saltos de emergencia al día.</translation>
    </message>
    <message>
        <source>saving the break mode</source>
        <translation>guardar el modo de pausa</translation>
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
        <translation>Puedes saltar tras</translation>
    </message>
    <message>
        <source>saving when skipping unlocks</source>
        <translation>guardar cuándo se puede saltar</translation>
    </message>
    <message>
        <source>saving the emergency skips</source>
        <translation>guardar los saltos de emergencia</translation>
    </message>
    <message>
        <source>Emergency skips per day</source>
        <translation>Saltos de emergencia al día</translation>
    </message>
    <message>
        <source>You skipped your last %1 breaks. Would %2 mode suit you better?</source>
        <extracomment>%1 is how many breaks in a row were skipped (always several), %2 a break mode: Easy, Medium</extracomment>
        <translation>Te saltaste tus últimas %1 pausas. ¿Te iría mejor el modo %2?</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>button; %1 is a break mode: Easy, Medium or Hard</extracomment>
        <translation>Cambiar a %1</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>button; %1 is the current break mode: Easy, Medium or Hard</extracomment>
        <translation>Mantener %1</translation>
    </message>
    <message>
        <source>Skip unlocks after %1% of the break</source>
        <extracomment>%1 is a percentage of the break&apos;s length, followed by the percent sign</extracomment>
        <translation>Puedes saltar tras el %1% de la pausa</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Ejercicios</translation>
    </message>
    <message>
        <source>We rotate these so breaks never feel repetitive.</source>
        <translation>Los vamos alternando para que las pausas nunca se hagan repetitivas.</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>an exercise&apos;s length in seconds, e.g. &quot;30s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>saving the exercises</source>
        <translation>guardar los ejercicios</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>App behaviour and appearance.</source>
        <translation>Comportamiento y apariencia de la app.</translation>
    </message>
    <message>
        <source>Kibu greets you by name</source>
        <translation>Kibu te saluda por tu nombre</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>saving your name</source>
        <translation>guardar tu nombre</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source>changing launch at login</source>
        <translation>cambiar el inicio automático</translation>
    </message>
    <message>
        <source>Show timer in system tray</source>
        <translation>Mostrar temporizador en la bandeja</translation>
    </message>
    <message>
        <source>Show the countdown when you hover over the tray icon.</source>
        <translation>Muestra el tiempo restante al pasar el puntero sobre el icono de la bandeja.</translation>
    </message>
    <message>
        <source>saving the tray timer</source>
        <translation>guardar el temporizador de la bandeja</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonidos</translation>
    </message>
    <message>
        <source>Play a soft chime when a break starts.</source>
        <translation>Suena una campanita suave al empezar cada pausa.</translation>
    </message>
    <message>
        <source>saving sounds</source>
        <translation>guardar los sonidos</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>appearance: follow the system&apos;s colour theme</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>saving the appearance</source>
        <translation>guardar la apariencia</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Your system did not allow this change.</source>
        <translation>Tu sistema no permitió este cambio.</translation>
    </message>
    <message>
        <source>Start Kibu when you log in.</source>
        <translation>Abre Kibu al iniciar sesión.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Flexible</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Estricto</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Secciones de ajustes</translation>
    </message>
    <message>
        <source>storing launch at login</source>
        <translation>guardar el inicio automático</translation>
    </message>
    <message>
        <source>Kibu could not finish %1: %2</source>
        <extracomment>%1 is what failed, e.g. &quot;saving the break mode&quot;; %2 the reason</extracomment>
        <translation>Kibu no pudo %1: %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a duration in minutes, e.g. &quot;25 min&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>a settings section in the sidebar</extracomment>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a settings section: water reminders</extracomment>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Smart pausing</source>
        <translation>Pausa inteligente</translation>
    </message>
    <message>
        <source>Your buddy won&apos;t nag you when you&apos;re already away or busy.</source>
        <translation>Tu compañero no te molestará si ya estás fuera o con otra cosa.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausar cuando no estoy</translation>
    </message>
    <message>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>Un rato sin tocar el teclado ni el ratón cuenta como pausa.</translation>
    </message>
    <message>
        <source>saving pause when away</source>
        <translation>guardar la pausa por ausencia</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Aplazar pausas en llamadas</translation>
    </message>
    <message>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>Espera a que termine tu llamada. Si la cámara o el micrófono están en uso, cuenta como llamada.</translation>
    </message>
    <message>
        <source>saving hold during calls</source>
        <translation>guardar el aplazamiento en llamadas</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Silence all reminders until you turn this off.</source>
        <translation>Silencia todos los recordatorios hasta que lo desactives.</translation>
    </message>
    <message>
        <source>saving the away time</source>
        <translation>guardar el tiempo de ausencia</translation>
    </message>
    <message>
        <source>Count me as away after</source>
        <translation>Considerarme ausente tras</translation>
    </message>
    <message>
        <source>How long you focus before each stretch break.</source>
        <translation>Cuánto te concentras antes de cada pausa para estirarte.</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a focus length chip that lets the user type their own number of minutes</extracomment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Tiempo de concentración</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Otro (minutos)</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>unit after the custom focus length field: minutes</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>1 to 240</source>
        <translation>De 1 a 240</translation>
    </message>
    <message>
        <source>saving the focus length</source>
        <translation>guardar el tiempo de concentración</translation>
    </message>
    <message>
        <source>saving the break length</source>
        <translation>guardar la duración de la pausa</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Duración de la pausa</translation>
    </message>
    <message>
        <source>1 minute heads-up</source>
        <translation>Aviso 1 minuto antes</translation>
    </message>
    <message>
        <source>A gentle nudge before each break starts.</source>
        <translation>Un toque suave antes de que empiece cada pausa.</translation>
    </message>
    <message>
        <source>saving the heads-up</source>
        <translation>guardar el aviso</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <extracomment>a daily goal of breaks; %1 is always 3 or more</extracomment>
        <translation>%1 pausas</translation>
    </message>
    <message>
        <source>saving the daily goal</source>
        <translation>guardar la meta diaria</translation>
    </message>
    <message>
        <source>Daily break goal</source>
        <translation>Meta diaria de pausas</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Descansos visuales</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Entre pausas, unos segundos para mirar a lo lejos.</translation>
    </message>
    <message>
        <source>saving eye rests</source>
        <translation>guardar los descansos visuales</translation>
    </message>
    <message>
        <source>saving the eye-rest interval</source>
        <translation>guardar el intervalo del descanso visual</translation>
    </message>
    <message>
        <source>Rest my eyes every</source>
        <translation>Descansar la vista cada</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>an eye rest&apos;s length in seconds, e.g. &quot;20 s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>saving the eye-rest length</source>
        <translation>guardar la duración del descanso visual</translation>
    </message>
    <message>
        <source>Eye rest length</source>
        <translation>Duración del descanso visual</translation>
    </message>
    <message>
        <source>Enter 1 to 240</source>
        <translation>Escribe de 1 a 240</translation>
    </message>
    <message>
        <source>A small card now and then asks how much you drank.</source>
        <translation>De vez en cuando, una tarjetita te pregunta cuánto has bebido.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Recordatorios de agua</translation>
    </message>
    <message>
        <source>Only while the timer is running.</source>
        <translation>Solo con el temporizador en marcha.</translation>
    </message>
    <message>
        <source>saving water reminders</source>
        <translation>guardar los recordatorios de agua</translation>
    </message>
    <message>
        <source>saving the reminder interval</source>
        <translation>guardar el intervalo de recordatorio</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Recordarme cada</translation>
    </message>
    <message>
        <source>saving the water goal</source>
        <translation>guardar la meta de agua</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Meta diaria</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>unit after a water amount field: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Quick amount %1</source>
        <extracomment>%1 is the number of the quick amount field: 1, 2, 3</extracomment>
        <translation>Cantidad rápida %1</translation>
    </message>
    <message>
        <source>saving a quick amount</source>
        <translation>guardar una cantidad rápida</translation>
    </message>
    <message>
        <source>Enter 50 to 2000</source>
        <translation>Escribe de 50 a 2000</translation>
    </message>
    <message>
        <source>Quick amounts</source>
        <translation>Cantidades rápidas</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>saving the language</source>
        <translation>guardar el idioma</translation>
    </message>
    <message>
        <source>Kibu will use this language after a restart</source>
        <translation>Kibu usará este idioma tras reiniciarse</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a folder&apos;s path</extracomment>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a file&apos;s name, %2 the reason</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>a streak&apos;s length. English: &quot;1 day&quot; / &quot;%n days&quot;</extracomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>a chart&apos;s label under today&apos;s bar, in place of the weekday</extracomment>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Goal reached. Your back thanks you!</source>
        <translation>Meta cumplida. ¡Tu espalda te lo agradece!</translation>
    </message>
    <message>
        <source>Your back thanks you!</source>
        <translation>¡Tu espalda te lo agradece!</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <extracomment>the streak is always 3 days or more here. English: &quot;%n days in a row. Keep going!&quot;</extracomment>
        <translation>
            <numerusform>%n día seguido. ¡Sigue así!</numerusform>
            <numerusform>%n días seguidos. ¡Sigue así!</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready for your first stretch?</source>
        <translation>¿Te animas con tu primer estiramiento?</translation>
    </message>
    <message>
        <source>Ready for your first stretch, %1?</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>¿Te animas con tu primer estiramiento, %1?</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>read by a screen reader for one bar: %1 is the day or month, %2 its value</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water this week</source>
        <translation>Agua esta semana</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>the water chart&apos;s range: the last seven days</extracomment>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>the water chart&apos;s range: this year, month by month</extracomment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Water chart range</source>
        <translation>Periodo del gráfico de agua</translation>
    </message>
    <message>
        <source>Water this year</source>
        <translation>Agua este año</translation>
    </message>
    <message>
        <source>Days that met the goal: %1</source>
        <translation>Días con la meta cumplida: %1</translation>
    </message>
    <message>
        <source>No water goal</source>
        <translation>Sin meta de agua</translation>
    </message>
    <message>
        <source>Water goal %1</source>
        <translation>Meta de agua: %1</translation>
    </message>
    <message>
        <source>Export history to</source>
        <translation>Exportar historial a</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>¿Reemplazar archivos?</translation>
    </message>
    <message numerus="yes">
        <source>This folder already has %1. Replace them?</source>
        <extracomment>%1 lists the file names. English: &quot;This folder already has %1. Replace it?&quot; / &quot;... Replace them?&quot;</extracomment>
        <translation>
            <numerusform>Esta carpeta ya tiene %1. ¿Quieres reemplazarlo?</numerusform>
            <numerusform>Esta carpeta ya tiene %1. ¿Quieres reemplazarlos?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Save your history as CSV files</source>
        <translation>Guarda tu historial como archivos CSV</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausas hoy</translation>
    </message>
    <message>
        <source>Focus time today</source>
        <translation>Concentración hoy</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Racha actual</translation>
    </message>
    <message>
        <source>Skips used today</source>
        <translation>Saltos usados hoy</translation>
    </message>
    <message>
        <source>Eye rests today</source>
        <translation>Descansos visuales hoy</translation>
    </message>
    <message>
        <source>Breaks this week</source>
        <translation>Pausas esta semana</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>Agua hoy</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Remove today&apos;s last drink</source>
        <translation>Quitar la última bebida de hoy</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a card&apos;s label, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <extracomment>eye rests skipped today, e.g. &quot;2 skipped&quot;</extracomment>
        <translation>%1 saltados</translation>
    </message>
    <message>
        <source>Eye rests today: %1, %2</source>
        <extracomment>read by a screen reader: %1 is how many eye rests were taken, %2 the &quot;%1 skipped&quot; text</extracomment>
        <translation>Descansos visuales hoy: %1, %2</translation>
    </message>
    <message>
        <source>%1 streak</source>
        <extracomment>%1 is this month&apos;s name, e.g. &quot;March streak&quot;</extracomment>
        <translation>Racha de %1</translation>
    </message>
    <message>
        <source>Filled days hit the daily break goal (%1).</source>
        <translation>Los días marcados cumplieron la meta diaria de pausas (%1).</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>water drunk today against the goal, e.g. &quot;1,250 of 2,000 ml&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Hydration streak: %1</source>
        <extracomment>%1 is the streak&apos;s length, e.g. &quot;3 days&quot;</extracomment>
        <translation>Racha de hidratación: %1</translation>
    </message>
    <message>
        <source>%1 answered · %2 skipped</source>
        <extracomment>water cards today: %1 answered with a drink, %2 skipped</extracomment>
        <translation>%1 respondidas · %2 saltadas</translation>
    </message>
    <message>
        <source>Last: %1 at %2</source>
        <extracomment>the last drink today: %1 is the amount (e.g. &quot;250 ml&quot;), %2 the time (e.g. &quot;14:05&quot;)</extracomment>
        <translation>Última: %1 a las %2</translation>
    </message>
    <message>
        <source>Nothing logged yet today</source>
        <translation>Hoy aún no hay nada registrado</translation>
    </message>
    <message>
        <source>Could not undo the drink</source>
        <translation>No se pudo deshacer la última bebida</translation>
    </message>
    <message>
        <source>History exported</source>
        <translation>Historial exportado</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason</extracomment>
        <translation>No se pudo exportar: %1</translation>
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
        <translation>Comida</translation>
    </message>
    <message>
        <source>Walk or errands</source>
        <translation>Paseo o recados</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>read by a screen reader for a tile: %1 is its length (e.g. &quot;15 min&quot;), %2 its name (e.g. &quot;Coffee&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>¿Comida, recados o un paseo? Pausamos tu temporizador y empezamos de cero cuando vuelvas.</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Cuánto tiempo</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Otro (minutos)</translation>
    </message>
    <message>
        <source>1 to 480</source>
        <translation>De 1 a 480</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>button: start stepping away (pauses the timer)</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Me ausento</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a tile where the user types their own number of minutes</extracomment>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Elegir minutos</translation>
    </message>
    <message>
        <source>Enter 1 to 480 minutes</source>
        <translation>Escribe de 1 a 480 minutos</translation>
    </message>
    <message>
        <source>The timer is stopped, so there is nothing to pause. Start it first.</source>
        <translation>El temporizador está parado, así que no hay nada que pausar. Inícialo primero.</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Enjoy your break!</source>
        <translation>¡Disfruta de tu pausa!</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>Tu temporizador vuelve a empezar cuando regreses.</translation>
    </message>
    <message>
        <source>I&apos;m back early</source>
        <translation>Ya estoy de vuelta</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>the captions under the timer&apos;s clock, e.g. &quot;24:59 until your next break&quot;</extracomment>
        <translation>sin iniciar</translation>
    </message>
    <message>
        <source>until your next break</source>
        <translation>para tu próxima pausa</translation>
    </message>
    <message>
        <source>break on hold</source>
        <translation>pausa en espera</translation>
    </message>
    <message>
        <source>until your snoozed break</source>
        <translation>para tu pausa pospuesta</translation>
    </message>
    <message>
        <source>welcome back</source>
        <translation>hola de nuevo</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausado</translation>
    </message>
    <message>
        <source>paused, no activity</source>
        <translation>pausado, sin actividad</translation>
    </message>
    <message>
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>nice stretch!</source>
        <translation>¡buen estiramiento!</translation>
    </message>
    <message>
        <source>stretch break</source>
        <translation>pausa para estirarte</translation>
    </message>
    <message>
        <source>break waiting</source>
        <translation>pausa pendiente</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <extracomment>the current break mode (how strict breaks are)</extracomment>
        <translation>Modo flexible</translation>
    </message>
    <message>
        <source>Medium mode</source>
        <translation>Modo medio</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Modo estricto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a label such as &quot;Breaks today&quot;, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the timer&apos;s main button</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Hacer una pausa ahora</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Me ausento</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausas hoy</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>a label under today&apos;s focus time, e.g. &quot;5h 20m&quot;</extracomment>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Day streak</source>
        <extracomment>a label under a number of days in a row</extracomment>
        <translation>Días de racha</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a label under the water drunk today, e.g. &quot;1.5 L&quot;</extracomment>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Ready when you are, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Cuando quieras, %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Enlace copiado</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>a button that opens a menu of more actions</extracomment>
        <translation>Más</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>Acerca de Kibu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>On hold</source>
        <extracomment>Tray title while the break waits for the end of a call or of typing</extracomment>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Snoozed %1</source>
        <extracomment>Tray title; %1 is the snooze time left, as minutes:seconds (4:05)</extracomment>
        <translation>Pospuesta %1</translation>
    </message>
    <message>
        <source>Hi!</source>
        <extracomment>Tray title when the user is back from an absence</extracomment>
        <translation>¡Hola!</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Tray title: the timer is paused</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Away %1</source>
        <extracomment>Tray title while the user stepped away; %1 is the time left, as minutes:seconds (4:05)</extracomment>
        <translation>Fuera %1</translation>
    </message>
    <message>
        <source>Done!</source>
        <extracomment>Tray title: the break is over</extracomment>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Tray title during a break (a noun)</extracomment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stretch?</source>
        <extracomment>Tray title: a missed break is offered again</extracomment>
        <translation>¿Estiramos?</translation>
    </message>
    <message>
        <source>DND</source>
        <extracomment>Tray title while Do Not Disturb is on: short for &quot;Do Not Disturb&quot;</extracomment>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>%1 · DND</source>
        <extracomment>Tray title while Do Not Disturb is on; %1 is the title otherwise shown (4:05)</extracomment>
        <translation>%1 · No molestar</translation>
    </message>
    <message>
        <source>Kibu · %1</source>
        <extracomment>The tray icon&apos;s tooltip; %1 is the tray title (&quot;4:05&quot;, &quot;Paused&quot;)</extracomment>
        <translation>Kibu · %1</translation>
    </message>
    <message>
        <source>Step away</source>
        <extracomment>Submenu: leave the desk for a while, the timer waits</extracomment>
        <translation>Me ausento</translation>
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
        <translation>Otro…</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>No molestar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops the focus timer</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the focus timer</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Resumes the paused focus timer</extracomment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Pauses the focus timer</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Hacer una pausa ahora</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>Acerca de Kibu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>Opens the statistics screen</extracomment>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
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
        <translation>Cantidad en ml</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed amount of water as a drink</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Could not save that drink. Please try again.</source>
        <translation>No se pudo guardar lo que bebiste. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Opens a field to type another amount of water than the preset ones</extracomment>
        <translation>Otra</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Saltar por ahora</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>Water drunk today against the day&apos;s goal: %1 is a number (1,250), %2 an amount with its unit (2,000 ml)</extracomment>
        <translation>%1 de %2 hoy</translation>
    </message>
</context>
<context>
    <name>WelcomeBack</name>
    <message>
        <source>a moment</source>
        <extracomment>How long the user was away, less than a minute; fills &quot;You were away for %1, ...&quot;</extracomment>
        <translation>un momento</translation>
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
        <translation>¡Hola de nuevo!</translation>
    </message>
    <message>
        <source>Welcome back, {name}!</source>
        <extracomment>{name} is the user&apos;s name; keep it as it is</extracomment>
        <translation>¡Hola de nuevo, {name}!</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Iniciar concentración</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>You were away for %1, so we paused your timer and counted it as a break.</source>
        <extracomment>%1 is how long the user was away: &quot;a moment&quot; or &quot;%n minutes&quot;</extracomment>
        <translation>Estuviste fuera %1, así que pausamos tu temporizador y lo contamos como pausa.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Time for some water?</source>
        <extracomment>the water card&apos;s question</extracomment>
        <translation>¿Hora de beber agua?</translation>
    </message>
    <message>
        <source>Time for some water, {name}?</source>
        <extracomment>the water card&apos;s question to a user with a name: keep {name} as it is, it becomes the name</extracomment>
        <translation>¿Hora de beber agua, {name}?</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <extracomment>said when a break is done</extracomment>
        <translation>¡Buen estiramiento!</translation>
    </message>
    <message>
        <source>Nice stretch, {name}!</source>
        <extracomment>said to a user with a name when a break is done: keep {name} as it is, it becomes the name</extracomment>
        <translation>¡Buen estiramiento, {name}!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
