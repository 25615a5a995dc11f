// The rows that the history, loan and family cases add to the demo company, on top of what
// formula_fixture.ch makes.

// Two branches whose receipt and observation numbers repeat, a payroll across New Year and an
// extra pay. Worker 000001 is paid in branch 000001 in November and December (and an extra pay
// "PE" on 15 December), then in branch 000002 from January; worker 000002 the other way round.
//
//   branch  receipt   worker  period (FCH_DESDE .. FCH_HASTA, FCH_SISTEM)     lines
//   000001  00000004  000001  000003 Nov 2024 (sistem 30/11)                  A001 1900, D001 -140
//   000001  00000002  000001  000001 Dec 2024 (sistem 31/12)                  A001 2000, A002 300 (variation 10, obs 1: factor 3.5), D001 -150
//   000001  00000005  000001  000004 15/12 PE (sistem 20/12)                  A010 1000
//   000002  00000003  000001  000002 Jan 2025 (sistem 31/01)                  A001 2100, A002 200 (variation 5, obs 1: factor 2), D001 -160, D002 -40
//   000002  00000002  000002  000001 Dec 2024                                 A001 1650, D001 -100
//   000001  00000003  000002  000002 Jan 2025                                 A001 1700, D001 -110
//   000001  00000006  000001  000005 Feb 2025 other payroll "RM"              A001 500
//
// Exchange rates of the receipts: 2 for December's, 4 for January's, none (0) for November's,
// whose rate comes from VXHISMON (USD, 5 from 30/11/2024).
FUNCTION HistoryRows()
RETURN { ;
   "INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_OTRNOM, FCH_SISTEM, FCH_ESTADO) VALUES " + ;
   "('000001','000001','2024-12-01','2024-12-31','M','','2024-12-31','P'), ('000002','000001','2025-01-01','2025-01-31','M','','2025-01-31','P'), " + ;
   "('000003','000001','2024-11-01','2024-11-30','M','','2024-11-30','P'), ('000004','000001','2024-12-15','2024-12-15','M','PE','2024-12-20','P'), " + ;
   "('000005','000001','2025-02-01','2025-02-28','M','RM','2025-02-28','P'), " + ;
   "('000001','000002','2024-12-01','2024-12-31','M','','2024-12-31','P'), ('000002','000002','2025-01-01','2025-01-31','M','','2025-01-31','P')", ;
   "INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_NUMFCH, REC_VALCAM) VALUES " + ;
   "('00000004','000001','000001','000003',0), ('00000002','000001','000001','000001',2), ('00000005','000001','000001','000004',2), " + ;
   "('00000003','000002','000001','000002',4), ('00000002','000002','000002','000001',2), ('00000003','000001','000002','000002',4), " + ;
   "('00000006','000001','000001','000005',1)", ;
   "INSERT INTO NMHISTORICO (HIS_CODSUC, HIS_NUMREC, HIS_CODCON, HIS_MONTO, HIS_VARIAC, HIS_NUMOBS) VALUES " + ;
   "('000001','00000004','A001',1900,0,0), ('000001','00000004','D001',-140,0,0), " + ;
   "('000001','00000002','A001',2000,0,0), ('000001','00000002','A002',300,10,1), ('000001','00000002','D001',-150,0,0), " + ;
   "('000001','00000005','A010',1000,0,0), " + ;
   "('000002','00000003','A001',2100,0,0), ('000002','00000003','A002',200,5,1), ('000002','00000003','D001',-160,0,0), ('000002','00000003','D002',-40,0,0), " + ;
   "('000002','00000002','A001',1650,0,0), ('000002','00000002','D001',-100,0,0), " + ;
   "('000001','00000003','A001',1700,0,0), ('000001','00000003','D001',-110,0,0), " + ;
   "('000001','00000006','A001',500,0,0)", ;
   "INSERT INTO NMOBSERV (OBS_NUMERO, OBS_CODSUC, OBS_FACTO1) VALUES (1,'000001',3.5), (1,'000002',2)", ;
   "INSERT INTO VXHISMON VALUES ('USD','2024-11-30',5), ('USD','2024-06-30',9)", ;
   "INSERT INTO NMCLAXCON VALUES ('BON','A002'), ('BON','A010')", ;
   "INSERT INTO NMRESTRA (RMT_CODTRA, RMT_ANO, RMT_MES, RMT_PROM_A, RMT_PROM_C) VALUES " + ;
   "('000001','2023','12',500,0), ('000001','2024','11',900,0), ('000001','2024','12',1000,40), " + ;
   "('000001','2025','01',1100,60), ('000001','2025','02',1300,0)"}

// Loans of worker 000001 in branch 000001, their fixed instalments and the interest rates:
//   id ""  loan 1 of 80 (instalment 80), loan 2 of 80 (instalment 30);
//   id "V" loan 1 of 250 (instalment 100, rate 12 %), 100 and 100 paid, 120 fixed on 31/07/2024;
//   id "W" loan 1 of 300 (instalment 50), 50 fixed on 31/08/2024;
//   another branch's loan and worker 000002's loan of 90.
// For the interest: deposits A050 of 1000 in January and February 2024, a withdrawal A051 of 500
// in March (period ends 31/01, 29/02, 31/03).
FUNCTION LoanRows()
RETURN { ;
   "INSERT INTO NMRECIBOS (REC_NUMERO, REC_CODSUC, REC_CODTRA, REC_FECHAS, REC_NUMFCH) VALUES " + ;
   "('00000002','000001','000001','2024-05-31',''), ('00000010','000001','000001','2024-01-31','000010'), " + ;
   "('00000011','000001','000001','2024-02-29','000011'), ('00000012','000001','000001','2024-03-31','000012')", ;
   "INSERT INTO NMFECHAS (FCH_NUMERO, FCH_CODSUC, FCH_DESDE, FCH_HASTA, FCH_TIPNOM, FCH_SISTEM) VALUES " + ;
   "('000010','000001','2024-01-01','2024-01-31','M','2024-01-31'), ('000011','000001','2024-02-01','2024-02-29','M','2024-02-29'), " + ;
   "('000012','000001','2024-03-01','2024-03-31','M','2024-03-31')", ;
   "INSERT INTO NMHISTORICO (HIS_CODSUC, HIS_NUMREC, HIS_CODCON, HIS_MONTO) VALUES " + ;
   "('000001','00000010','A050',1000), ('000001','00000011','A050',1000), ('000001','00000012','A051',500)", ;
   "INSERT INTO NMTABPRES (PRE_CODSUC, PRE_CODTRA, PRE_ID, PRE_NUMERO, PRE_TIPO, PRE_NUMREC, PRE_MONTO, PRE_CUOTA, PRE_TASA) VALUES " + ;
   "('000001','000001','',1,'P','00000002',80,80,0), ('000001','000001','',2,'P','00000002',80,30,0), " + ;
   "('000001','000001','V',1,'P','00000002',250,100,12), ('000001','000001','V',1,'A','00000003',100,0,0), " + ;
   "('000001','000001','V',1,'A','00000004',100,0,0), ('000001','000001','W',1,'P','00000002',300,50,0), " + ;
   "('000002','000001','',1,'P','00000009',500,500,0), ('000001','000002','',1,'P','00000002',90,90,0)", ;
   "INSERT INTO NMFCHPRESTM (FDP_CODSUC, FDP_CODTRA, FDP_ID, FDP_NUMPRS, FDP_FECHA, FDP_CUOTA) VALUES " + ;
   "('000001','000001','V',1,'2024-07-31',120), ('000001','000001','W',1,'2024-08-31',50)", ;
   "INSERT INTO NMTASASINT VALUES ('2024-01-01',12,1), ('2024-04-01',15,1), ('2024-07-01',18,1)"}

// Worker 000001's family: two children (Ana, 3 years 3 months 25 days on 05/07/2024; Luis, 6),
// mother, husband and father; worker 000002's daughter. Child care in July 2024: registrations
// of 300 (Ana, who was registered the year before too) and 250 (Luis); fees of 120 (Ana) and
// 150 (Luis), Ana's August fee, and a fee for the mother, who is not registered. Health
// insurance: the worker's policy exempts 60 %, instalments of 200 capital and 10 interest in
// July (8 in August); the family's instalments of 50 + 2 (Ana) and 70 + 3 (Carmen) in July.
FUNCTION FamilyRows()
RETURN { ;
   "INSERT INTO NMFAMILIA (FAM_CODTRA, FAM_NUMERO, FAM_APELLI, FAM_NOMBRE, FAM_PARENT, FAM_FCHNAC, FAM_DEPEND) VALUES " + ;
   "('000001',1,'Pérez','Ana','Hija','2021-03-10','S'), ('000001',2,'Pérez','Luis','Hijo','2018-06-01','S'), " + ;
   "('000001',3,'Martínez','Carmen','Madre','1950-01-01','S'), ('000001',4,'Pérez','Juan','Esposo','1980-05-05','N'), " + ;
   "('000001',5,'Martínez','Pedro','Padre','1948-02-02','N'), ('000002',1,'Ibáñez','Sara','Hija','2020-01-01','S')", ;
   "INSERT INTO NMTRABGUARD (GXT_CODTRA, GXT_NUMFAM, GXT_FECHA, GXT_MONTO) VALUES " + ;
   "('000001',1,'2024-07-05',300), ('000001',2,'2024-07-05',250), ('000001',1,'2023-07-05',280)", ;
   "INSERT INTO NMCUOTASGUARD (CMG_CODTRA, CMG_NUMFAM, CMG_NUMERO, CMG_FECHA, CMG_MONTO) VALUES " + ;
   "('000001',1,1,'2024-07-10',120), ('000001',1,2,'2024-08-10',120), ('000001',2,1,'2024-07-10',150), ('000001',3,1,'2024-07-10',90)", ;
   "INSERT INTO NMHCM VALUES ('000001',1,60)", ;
   "INSERT INTO NMHCMCUOTAS VALUES ('000001',1,1,'2024-07-15',200,10), ('000001',1,2,'2024-08-15',200,8)", ;
   "INSERT INTO NMHCMFAMCUOTAS VALUES ('000001',1,1,'2024-07-15',50,2), ('000001',3,1,'2024-07-20',70,3), ('000001',1,2,'2024-08-15',50,2)"}
